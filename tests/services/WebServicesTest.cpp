/*
 * Runs the geolocation, chat and database clients through the real curl backend against an HTTP
 * server inside the test process. Each test chooses the answer, starts the app or one service, and
 * then examines the requests the server kept and the lines the log caught. Requests arrive on a
 * server thread while the test thread drives frames, so the answer and the request list sit behind
 * one mutex. Waiting is done by polling a condition, since the moment a reply arrives is not
 * fixed.
 */
#include <httplib.h>

#include "platform/render/Bitmap.h"
#include "platform/system/Files.h"
#include "platform/system/Window.h"
#include "platform/system/http/CurlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/device/DeviceInfoManager.h"
#include "support/AppTest.h"

namespace Quillfern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* TOKEN = "test-token";
// The ts in this reply is what later posts must send back as thread_ts to land in the same thread.
constexpr const char* ACCEPTED = R"({"ok": true, "ts": "17.5"})";

/// Every service is one real server on loopback.
class ThreadedWeb : public Testing::AppTest {
protected:
    using Handler = std::function<void(httplib::Response&)>;

    void SetUp() override {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _requests.push_back(request);
            // The answer is copied under the lock and run after it is released. An answer that
            // blocks or never ends would otherwise also block Answer and Requests on the test
            // thread.
            const Handler answer = _answer;
            lock.unlock();
            answer(response);
        };
        // One worker: the library is not instrumented, so ThreadSanitizer cannot see how two would synchronise.
        _server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        _server.Get(".*", handle).Put(".*", handle).Post(".*", handle);
        // Binding comes before the listener thread starts, so the port the system picked is known
        // when address is built.
        address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        ASSERT_TRUE(Eventually("the server", [this] { return _server.is_running(); }));

        // curl honours proxy variables from the environment. This exempts loopback, so the
        // requests reach the server above even on a machine that has a proxy set.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("ORVANSTEAD_CHAT_TOKEN", TOKEN, 1);
        Http::Use(std::make_unique<CurlBackend>());
    }

    void TearDown() override {
        AppTest::TearDown();
        // Set before the server is stopped and its thread joined, because an answer may be waiting
        // for this flag and would hold the worker until its own wait runs out.
        isOver = true;
        _server.stop();
    }

    void Answer(Handler answer) {
        const std::scoped_lock lock(_mutex);
        _answer = std::move(answer);
    }

    static Handler With(std::string body, int status = 200) {
        // The body and status are captured by value, since the handler is kept and called long
        // after With has returned.
        return [=](httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        };
    }

    std::vector<httplib::Request> Requests(const std::string& method) {
        const std::scoped_lock lock(_mutex);
        // Works on a copy in order of arrival, so the caller can index it while further requests
        // come in.
        auto requests = _requests;
        std::erase_if(requests, [&](const httplib::Request& request) { return request.method != method; });
        return requests;
    }

    std::string FetchCountry() {
        // Shared with the callback, which may still fire after the wait below has given up and
        // this function has returned.
        const auto isDone = std::make_shared<std::atomic<bool>>(false);
        DeviceInfoManager::Initialize([isDone] { *isDone = true; });
        // A wait that runs out gives a text of its own, so it cannot pass for the "Unknown" of a
        // failed fetch.
        return Eventually("the answer", [&] { return isDone->load(); }) ? DeviceInfoManager::CountryCode()
                                                                        : "never answered";
    }

    void StartDeveloperBuild() {
        SetBuild("_dev", true);
        SetBuild("_developerId", "U1");
        SetBuild("_exDeveloperIds", std::vector<std::string>{"U2", "U3"});
        // Chat and database share one server. The tests tell them apart by method: POST for the
        // chat, PUT for the database.
        SetEndpoint("chat", address);
        SetEndpoint("database", address);
        SetEndpoint("developerChannel", "errors");
        CreateApp();
    }

    [[nodiscard]] testing::AssertionResult RunUntilLogged(const std::string& line) {
        return Eventually(line, [&] {
            // Frames are run inside the polled condition, so the app moves on while the test
            // waits. The line must equal a logged one in full.
            Testing::RunFrames();
            return std::ranges::count(log.others, line) > 0;
        });
    }

    std::string address;
    // Atomic because a handler reads it on a server thread while TearDown writes it.
    std::atomic<bool> isOver = false;

private:
    std::mutex _mutex;
    std::vector<httplib::Request> _requests;
    Handler _answer = With(ACCEPTED);
    httplib::Server _server;
    // Declared last so that it is destroyed, and thereby joined, first. The server, mutex and
    // request list it uses are then still alive.
    std::jthread _listener;
};

TEST_F(ThreadedWeb, TheCountryIsFetchedOnceAndStored) {
    SetEndpoint("geolocation", address);
    // The blank and the line break around the code must be trimmed before it is stored.
    Answer(With(" KR\n"));
    EXPECT_EQ(FetchCountry(), "KR");
    EXPECT_EQ(Json::Parse(Files::Read(DeviceInfoManager::FilePath()))["countryCode"].AsString(), "KR");
    EXPECT_EQ(FetchCountry(), "KR");
    // The second fetch is answered from what the first one stored, so the server has seen one GET.
    ASSERT_EQ(Requests("GET").size(), 1U);
    EXPECT_EQ(Requests("GET")[0].path, "/country");
}

TEST_F(ThreadedWeb, ABadServiceLeavesTheCountryToTheNextStart) {
    // The provider never reports that it is done, so the body has no end and the client itself has
    // to stop reading.
    const Handler endless = [](httplib::Response& response) {
        response.set_chunked_content_provider("text/plain",
                                              [](std::size_t, httplib::DataSink& sink) { return sink.write("KR", 2); });
    };
    SetEndpoint("geolocation", address);
    // An error status with a good body, a good status with a page instead of a code, and a body
    // without end must all read as "Unknown".
    for (const Handler& answer : {With("KR", 503), With("<html>Sign in</html>"), endless}) {
        Answer(answer);
        EXPECT_EQ(FetchCountry(), "Unknown");
    }
    // A failed fetch is not stored, so each of the three starts asked again.
    EXPECT_EQ(Requests("GET").size(), 3U);

    for (const char* unreachable : {"http://127.0.0.1:1", "file:///etc"}) {
        SetEndpoint("geolocation", unreachable);
        EXPECT_EQ(FetchCountry(), "Unknown");
    }
    // One error for each failed fetch: three bad answers and two addresses that cannot be fetched.
    EXPECT_EQ(Log::ErrorCount(), 5);
}

TEST_F(ThreadedWeb, ASilentServerHoldsUpNeitherTheStartNorTheQuit) {
    // Holds the server's single worker until TearDown sets isOver, so no request in this test gets
    // a reply.
    Answer([this](httplib::Response&) {
        std::ignore = Eventually("the end of the test", [this] { return isOver.load(); });
    });
    SetEndpoint("geolocation", address);
    CreateApp();
    Testing::RunFrames(20);
    EXPECT_TRUE(App::IsInitialized());

    const auto impatient = Http::Send({.url = address, .timeoutSeconds = 0.05});
    const auto patient = Http::Send({.url = address});
    // The short timeout must run out before CancelAll, or both requests would end as aborted.
    ASSERT_TRUE(Eventually("the impatient request to end", [&] { return impatient->isDone.load(); }));
    Http::CancelAll();
    EXPECT_THAT(impatient->response.error, HasSubstr("Timeout"));
    // Read straight after CancelAll without a wait, so CancelAll has to leave the request finished
    // when it returns.
    EXPECT_THAT(patient->response.error, HasSubstr("aborted"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ThreadedWeb, AnErrorIsReportedOnceWithItsThreadAndAnUpload) {
    StartDeveloperBuild();
    // Two errors from one call in a loop, differing just in their number. The posts below carry
    // the first one, ending in 0, and none follows for the second.
    for (volatile int i = 0; i < 2; i = i + 1) Log::Error("Bed & \"breakfast\" " + std::to_string(i));
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End"));

    const auto posts = Requests("POST");
    // One report makes three posts in order: the main message, a reply in its thread and the file
    // upload.
    ASSERT_EQ(posts.size(), 3U);
    EXPECT_EQ(posts[0].path, "/api/chat.postMessage");
    EXPECT_EQ(posts[0].get_param_value("token"), TOKEN);
    EXPECT_EQ(posts[0].get_param_value("channel"), "errors");
    EXPECT_EQ(posts[0].get_param_value("text"),
              "`Alert!`  `DEV`  Android  v" + App::AppFootTail() + "  Orvanstead Hotel\n<@U1> <@U2> <@U3>");
    EXPECT_EQ(posts[0].get_param_value("attachments"),
              R"([{"color":"ff5040","title":"Exception type","text":"Bed & \"breakfast\" 0"}])");
    EXPECT_EQ(posts[1].get_param_value("thread_ts"), "17.5");
    EXPECT_EQ(Json::Parse(posts[1].get_param_value("attachments"))[3]["title"].AsString(), "Callstack");
    EXPECT_EQ(posts[2].path, "/api/files.upload");
    EXPECT_EQ(posts[2].get_file_value("thread_ts").content, "17.5");

    // The chat's end line says nothing about the database, so the PUT needs a wait of its own.
    ASSERT_TRUE(Eventually("the upload", [this] { return Requests("PUT").size() == 1; }));
    EXPECT_THAT(Requests("PUT")[0].path,
                testing::MatchesRegex("/error_log/com_quillfern_orvanstead/ios/[0-9_]+\\.json"));
    EXPECT_EQ(Requests("PUT")[0].body, "1");
    EXPECT_THAT(log.others, Not(Contains(HasSubstr(TOKEN))));
}

/// Kept from ThreadSanitizer, which cannot follow the graphics driver's threads.
using DrawnWeb = ThreadedWeb;

TEST_F(DrawnWeb, TheUploadIsAPictureOfTheScreen) {
    const auto window = Window::Open({.width = 96, .height = 64, .offscreen = true});
    Object& screen = Object::Create("Screen");
    Canvas::OnScreen(screen);
    screen.Add<Image>({.color = Color::Hex(0x2A8C86)});
    StartDeveloperBuild();
    Log::Error("broken");
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End"));

    // The upload is the last of the report's posts, hence back().
    const Bitmap picture = Bitmap::Decode(Requests("POST").back().get_file_value("file").content).value();
    ASSERT_EQ(picture.Width(), 96);
    // The image fills the screen, so its centre must hold exactly 2A 8C 86, fully opaque. A scaled
    // size or shifted colours would show here.
    EXPECT_EQ(picture.At(48, 32), (Pixel{0x2A, 0x8C, 0x86, 0xFF}));
}

TEST_F(ThreadedWeb, APostThatTheChatRefusesIsAFailure) {
    // Refused with a ts, accepted without one, and a good body under status 500 all count as a
    // failed send. A body that is not JSON fails earlier, with another line.
    const std::pair<Handler, std::string> cases[]{
        {With(R"({"ok": false, "ts": "1"})"), "SEND_TO_SLACK] Failed to send main message."},
        {With(R"({"ok": true})"), "SEND_TO_SLACK] Failed to send main message."},
        {With(ACCEPTED, 500), "SEND_TO_SLACK] Failed to send main message."},
        {With("<html>"), "SEND_TO_SLACK] Failed to parse thread ts"},
    };
    StartDeveloperBuild();
    int number = 0;
    for (const auto& [answer, line] : cases) {
        // Three cases wait for the same line. Without this the second would be satisfied by the
        // line the first one left.
        log.others.clear();
        Answer(answer);
        // The number gives each case a text of its own, and all four are posted.
        Log::Write(LogLevel::Exception, "ANZU " + std::to_string(++number));
        ASSERT_TRUE(RunUntilLogged(line));
        EXPECT_THAT(log.others, Not(Contains("SEND_TO_SLACK] Send main message.")));
    }
    // One post per case: after a refused main message neither the reply nor the upload is tried.
    EXPECT_EQ(Requests("POST").size(), std::size(cases));
    EXPECT_EQ(Requests("PUT").size(), 0U);
}

TEST_F(ThreadedWeb, TenMinutesOfADeveloperBuildAreMarked) {
    StartDeveloperBuild();
    Time::SetScale(100);
    // At scale 100, 6 seconds make 600, just ten minutes, and nothing may have gone out yet. One
    // more second makes 700.
    Testing::RunSeconds(6);
    EXPECT_EQ(Requests("PUT").size(), 0U);
    Testing::RunSeconds(1);
    ASSERT_TRUE(Eventually("the upload", [this] { return Requests("PUT").size() == 1; }));
    EXPECT_THAT(Requests("PUT")[0].path, testing::StartsWith("/test_log/"));
}

TEST_F(ThreadedWeb, AsShippedNotEvenADeveloperBuildMakesARequest) {
    // Any request that reaches this backend fails the test and names its URL.
    struct Tripwire final : HttpBackend {
        HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>&) override {
            ADD_FAILURE() << request.url;
            return {};
        }
    };
    Http::Use(std::make_unique<Tripwire>());
    // A developer build as in the other tests, but with no endpoint set. The run passes both an
    // error and the ten-minute mark, which cause uploads once endpoints exist.
    SetBuild("_dev", true);
    CreateApp();
    Log::Error("the only one");
    Time::SetScale(100);
    Testing::RunSeconds(7);
    EXPECT_THAT(log.errors, ElementsAre("the only one"));
}

}
}
