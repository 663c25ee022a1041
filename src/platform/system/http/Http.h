#pragma once

#include <functional>
#include <memory>

#include "platform/system/http/HttpBackend.h"

namespace Platform {

/// A request under way. Dropping it does not cancel the request.
struct HttpCall {
    std::atomic<bool> isDone = false;
    /// Not to be read until `isDone`.
    HttpResponse response;
};

/// Web requests, each on a thread of its own so that no frame waits for one. Call from the main thread.
namespace Http {

/// Without a back end the game is offline, and every request fails.
void Use(std::unique_ptr<HttpBackend> backend);

/// `onDone` runs on the request's thread, just before `isDone` turns true; not at all if `CancelAll` cuts it short.
std::shared_ptr<const HttpCall> Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {});

/// Abandons what is under way and joins its threads.
void CancelAll();

}
}
