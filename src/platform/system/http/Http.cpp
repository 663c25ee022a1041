/*
 * Runs each request on its own thread and keeps the threads in one client shared by the whole
 * program. `Send` starts a worker, the worker calls the back end and fills in the `HttpCall`, and
 * a later `Send` or `CancelAll` removes it.
 */
#include "platform/system/http/Http.h"

#include <thread>

namespace Platform::Http {
namespace {

struct Worker {
    std::shared_ptr<HttpCall> call;
    std::jthread thread;
};

struct Client {
    std::unique_ptr<HttpBackend> backend;
    std::atomic<bool> cancelled = false;
    std::vector<Worker> workers;

    ~Client() { CancelAll(); }

    void CancelAll() {
        cancelled = true;
        // Destroying the workers joins their threads. The flag may only be lowered after that, or
        // a request still running could miss it.
        workers.clear();
        cancelled = false;
    }

    void Run(const HttpRequest& request, HttpCall& call, const std::function<void(const HttpResponse&)>& onDone) const {
        call.response = backend ? backend->Perform(request, cancelled) : HttpResponse{.error = "The game is offline."};
        if (onDone && !cancelled) onDone(call.response);
        // Set last, so that whoever sees it true can read the finished response.
        call.isDone = true;
    }
};

Client& TheClient() {
    static Client client;
    return client;
}

}

void Use(std::unique_ptr<HttpBackend> backend) {
    // The workers use the back end without a lock, so they must have ended before it is replaced.
    CancelAll();
    TheClient().backend = std::move(backend);
}

std::shared_ptr<const HttpCall> Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    Client& client = TheClient();
    std::erase_if(client.workers, [](const Worker& worker) { return worker.call->isDone.load(); });

    auto call = std::make_shared<HttpCall>();
    std::jthread thread([&client, call, request = std::move(request), onDone = std::move(onDone)] {
        client.Run(request, *call, onDone);
    });
    client.workers.push_back({call, std::move(thread)});
    return call;
}

void CancelAll() { TheClient().CancelAll(); }

}
