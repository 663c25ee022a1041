#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct HttpField {
    std::string name;
    std::string value;
};

struct HttpFile {
    std::string fieldName;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct HttpRequest {
    enum class Method { Get, Put, Post };

    Method method = Method::Get;
    std::string url;
    /// What a PUT sends.
    std::string body;
    /// What a POST sends: a URL-encoded form, or a multipart one when there is a file.
    std::vector<HttpField> form;
    std::optional<HttpFile> file;

    double timeoutSeconds = 30;
    size_t maxAnswerBytes = 1 << 20;
};

struct HttpResponse {
    /// Empty when a whole answer with a success status arrived.
    std::string error;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    /// Blocks, on several threads at once, and gives up promptly when `cancelled` turns true.
    virtual HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& cancelled) = 0;
};

}
