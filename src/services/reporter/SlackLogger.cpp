#include "services/reporter/SlackLogger.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "foundation/settings/BuildSetting.h"
#include "foundation/settings/Endpoints.h"
#include "foundation/startup/App.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/core/Format.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Device.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/http/Http.h"
#include "services/reporter/BuildMarker.h"

namespace Quillfern::inline Core::SlackLogger {
namespace {

constexpr const char* JNN_COLOR = "color";
constexpr const char* JNN_TITLE = "title";
constexpr const char* JNN_TEXT = "text";
constexpr const char* JNN_THREAD_TS = "ts";
constexpr const char* PLATFORM_TYPE = "Android";
constexpr const char* POST_MESSAGE = "/api/chat.postMessage";
constexpr const char* UPLOAD_FILE = "/api/files.upload";
constexpr const char* SCREENSHOT_FILE = "screen_shot.png";
constexpr double SCREENSHOT_DELAY = 2;

/// What one of the two message posts logs.
struct PostLines {
    const char* sent;
    const char* failed;
    const char* unreadable;
};

constexpr PostLines MAIN_MESSAGE{"SEND_TO_SLACK] Send main message.", "SEND_TO_SLACK] Failed to send main message.",
                                 "SEND_TO_SLACK] Failed to parse thread ts"};
constexpr PostLines THREAD_MESSAGE{"SEND_TO_SLACK] Send thread message.",
                                   "SEND_TO_SLACK] Failed to send thread message.",
                                   "SEND_TO_SLACK] Failed to parse thread ts2"};

std::set<std::size_t> reportedHashes;
/// The device rows; null until `Init`.
Json additionalDatas;
/// Set while the reporter does something that may itself log an error.
bool isBusy = false;

std::string S_TOKEN() {
    const char* token = std::getenv(TOKEN_VARIABLE);
    return token ? token : "";
}

Json Attachment(const char* color, const char* title, const std::string& text) {
    return Json::Object({{JNN_COLOR, color}, {JNN_TITLE, title}, {JNN_TEXT, text}});
}

std::string Headline() {
    std::string others;
    for (const std::string& id : BuildSetting::EX_DEVELOPER_IDS()) others += " <@" + id + ">";
    return Format("`Alert!`  `{0}`  {1}  v{2}  {3}\n<@{4}>{5}", BuildSetting::IS_DeployAll() ? "QA" : "DEV",
                  PLATFORM_TYPE, Application::Version(), Application::ProductName(), BuildSetting::DEVELOPER_ID(),
                  others);
}

Routine Post(const char* path, std::vector<HttpField> form, std::optional<HttpFile> file, HttpResponse& response) {
    form.insert(form.begin(), {"token", S_TOKEN()});
    form.push_back({"icon_emoji", ":" + BuildSetting::CODE() + ":"});
    form.push_back({"username", std::string(Application::ProductName())});
    const auto call = Http::Send({.method = HttpRequest::Method::Post,
                                  .url = Endpoints::Load().chat + path,
                                  .form = std::move(form),
                                  .file = std::move(file)});
    // However quick the answer, the report must not go on inside the log call that started it.
    co_await NextFrame{};
    while (!call->isDone) co_await NextFrame{};
    response = call->response;
}

/// Null unless the answer is a JSON object.
Json Answer(const HttpResponse& response) {
    try {
        return Json::ParseObject(response.body);
    } catch (const JsonError&) {
        return {};
    }
}

bool IsAccepted(const Json& answer) { return answer.IsObject() && answer["ok"].AsBool(true); }

/// Leaves the posted message's time stamp in `threadTs`, which is empty after a failure.
Routine PostMessage(std::vector<HttpField> form, PostLines lines, std::string& threadTs) {
    HttpResponse response;
    co_await Post(POST_MESSAGE, std::move(form), std::nullopt, response);

    const Json answer = Answer(response);
    threadTs = IsAccepted(answer) ? answer[JNN_THREAD_TS].AsString() : "";
    if (!response.body.empty() && answer.IsNull()) {
        Log::Info(lines.unreadable);
    } else {
        Log::Info(threadTs.empty() ? lines.failed : lines.sent);
    }
}

/// Runs a step whose failure must not come back as a new error to report.
bool Quietly(const auto& step) {
    bool succeeded = true;
    isBusy = true;
    try {
        step();
    } catch (const std::exception& error) {
        Log::Info(std::string("SEND_TO_SLACK] ") + error.what());
        succeeded = false;
    }
    isBusy = false;
    return succeeded;
}

/// `png` stays empty when nothing is drawn or the file cannot be written.
Routine TakeScreenshot(std::string& png) {
    const std::string path = DataFolder::Path(SCREENSHOT_FILE);
    Bitmap picture;
    co_await EndOfFrame{};
    if (!Quietly([&] { picture = Graphics::Capture(); })) co_return;
    co_await EndOfFrame{};
    if (!Quietly([&] { Files::Replace(path, std::exchange(picture, {}).EncodePng()); })) co_return;
    co_await CoroutineUtil::WaitForSeconds(SCREENSHOT_DELAY);
    Quietly([&] { png = Files::Read(path); });
}

Routine PostScreenshot(std::string threadTs) {
    HttpFile file{.fieldName = "file", .fileName = "screenshot.png", .contentType = "image/png"};
    co_await TakeScreenshot(file.bytes);
    if (file.bytes.empty()) co_return Log::Info("SEND_TO_SLACK] Failed to make a Screenshop");

    HttpResponse response;
    co_await Post(UPLOAD_FILE, {{"thread_ts", threadTs}, {"channels", BuildSetting::SLACK()}}, std::move(file),
                  response);
    if (!IsAccepted(Answer(response))) co_return Log::Info("SEND_TO_SLACK] Failed to send screenshop message.");
    Log::Info("SEND_TO_SLACK] Send screenshop message.");
    Log::Info("SEND_TO_SLACK] End");
}

Routine Co_Send(std::string condition, std::string stackTrace) {
    Log::Info("SEND_TO_SLACK] Begin.");
    const std::string channel = BuildSetting::SLACK();
    std::string threadTs;

    const std::string error = Json::Array().Push(Attachment("ff5040", "Exception type", condition)).Compact();
    co_await PostMessage({{"channel", channel}, {"text", Headline()}, {"attachments", error}}, MAIN_MESSAGE, threadTs);
    if (threadTs.empty()) co_return;

    const std::string details = Json(additionalDatas).Push(Attachment("50ff40", "Callstack", stackTrace)).Compact();
    co_await PostMessage({{"thread_ts", threadTs}, {"channel", channel}, {"attachments", details}}, THREAD_MESSAGE,
                         threadTs);
    if (!threadTs.empty()) co_await PostScreenshot(threadTs);
}

bool MentionsAnzu(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("anzu") != std::string::npos;
}

bool IsChatConfigured() {
    return !Endpoints::Load().chat.empty() && !BuildSetting::SLACK().empty() && !S_TOKEN().empty();
}

}

void Init() {
    if (IsInited()) return;
    constexpr const char* DEVICE_COLOR = "5040ff";
    const Device& device = Device::Current();
    additionalDatas.Push(Attachment(DEVICE_COLOR, "Device Name", "- " + device.name))
        .Push(Attachment(DEVICE_COLOR, "Device Model", "- " + device.model))
        .Push(Attachment(DEVICE_COLOR, "Operating System", "- " + device.operatingSystem));
}

bool IsInited() { return !additionalDatas.IsNull(); }

void Send(const std::string& condition, const std::string& stackTrace) {
    if (!BuildSetting::IS_DEV() || isBusy) return;
    Init();
    if (!reportedHashes.insert(std::hash<std::string>()(stackTrace)).second) return;

    if (!MentionsAnzu(condition)) BuildMarker::Send("error_log/");
    if (IsChatConfigured()) App::Coroutine(Co_Send(condition, stackTrace));
}

}
