/*
 * Performs one web request with libcurl, blocking the calling thread. `Perform` builds a
 * `Transfer`, whose constructor turns the request into curl options; `Run` then drives it to its
 * end while `Receive` gathers the answer in memory. Transport errors, cancellation, oversized
 * answers and statuses outside 200 to 299 all come back as an error text. Each request has its own
 * `Transfer`, so threads share only curl's global start-up.
 */
#include "platform/system/http/CurlBackend.h"

#include <curl/curl.h>

#include <memory>

#include "platform/system/Encoding.h"

namespace Platform {
namespace {

/// The longest that a cancelled request goes unnoticed.
constexpr int POLL_MILLISECONDS = 20;

// Makes a stateless deleter out of a C release function, so that a `Handle` carries no function
// pointer of its own.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// Escaping both halves keeps an '&' or '=' inside a value from being read as a separator: a=1 and
// b="x&y" become "a=1&b=x%26y".
std::string EncodeForm(const std::vector<HttpField>& form) {
    std::string text;
    for (const HttpField& field : form) {
        if (!text.empty()) text += '&';
        text += Encoding::EscapeUrl(field.name) + '=' + Encoding::EscapeUrl(field.value);
    }
    return text;
}

class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _maxAnswerBytes(request.maxAnswerBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which would not suit requests running on
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Otherwise cancelling would wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address for `Receive`, so a `Transfer` must stay where it was built
        // until it has run.
        Set(CURLOPT_WRITEDATA, this);

        // The order of the tests matters: a PUT sends its body even if a file is set, and a file
        // makes any other method a multipart POST. A plain GET matches no branch.
        if (request.method == HttpRequest::Method::Put) {
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
            SetBody(request.body);
        } else if (request.file) {
            SetMultipart(request.form, *request.file);
        } else if (request.method == HttpRequest::Method::Post) {
            SetBody(EncodeForm(request.form));
        }
    }

    HttpResponse Run(const std::atomic<bool>& cancelled) {
        const CURLcode result = Drive(cancelled);
        // Tested first, because refusing the data also makes curl report a write error, which
        // would tell the caller less.
        if (_tooLong) return {.error = "The answer is too long."};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the first digit: 204 gives 2 and passes, 301 gives 3 and fails.
        if (status / 100 != 2) return {.error = "The server answered with status " + std::to_string(status) + "."};
        return {.body = std::move(_answer)};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void SetBody(const std::string& body) {
        // The size has to be set before the copy is made; otherwise curl would measure the text
        // itself and stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    curl_mimepart* AddPart(const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(_multipart.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    void SetMultipart(const std::vector<HttpField>& form, const HttpFile& file) {
        _multipart.reset(curl_mime_init(_easy.get()));
        for (const HttpField& field : form) AddPart(field.name, field.value);
        curl_mimepart* part = AddPart(file.fieldName, file.bytes);
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.contentType.c_str());
        Set(CURLOPT_MIMEPOST, _multipart.get());
    }

    // Uses a multi handle for a single transfer because it can be driven in short steps, with
    // `cancelled` read between them.
    CURLcode Drive(const std::atomic<bool>& cancelled) {
        const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (curl_multi_add_handle(multi.get(), _easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;

        int running = 1;
        while (!cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
        // A cancelled transfer leaves no message, and so counts as aborted. The result is copied
        // now, since removing the handle invalidates the message.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), _easy.get());
        return result;
    }

    // Called by curl for each piece of the body. Returning less than was offered makes curl end
    // the transfer, so an answer over the limit is dropped before it is stored.
    static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer._tooLong = transfer._answer.size() + size * count > transfer._maxAnswerBytes;
        if (transfer._tooLong) return 0;
        transfer._answer.append(bytes, size * count);
        return size * count;
    }

    Handle<curl_mime, curl_mime_free> _multipart;
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    std::string _answer;
    size_t _maxAnswerBytes;
    bool _tooLong = false;
};

}

HttpResponse CurlBackend::Perform(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    // Started by the first request, so that a game that makes none pays nothing.
    static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (STARTED != CURLE_OK) return {.error = curl_easy_strerror(STARTED)};
    return Transfer(request).Run(cancelled);
}

}
