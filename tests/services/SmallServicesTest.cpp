/*
 * Drives the support mail, the social links, the consent requests and the update popup through
 * their public calls. The fixture puts a recorder in place of the URL opener, so a test reads the
 * links that would have left the app from one list. Device, language, endpoints and templates are
 * set before the call they are meant to affect, because several tests first show what happens
 * without them.
 */
#include <set>

#include "platform/scene/Template.h"
#include "platform/system/Device.h"
#include "platform/system/Encoding.h"
#include "platform/system/UrlOpener.h"
#include "services/consent/BrightDataHelper.h"
#include "services/links/SNSLinker.h"
#include "services/support/CustomerServiceManager.h"
#include "services/support/CustomerServiceMessageDB.h"
#include "services/update/IUpdateNotifyPopupView.h"
#include "support/AppTest.h"

namespace Quillfern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct SmallServices : Testing::AppTest {
    void SetUp() override {
        UrlOpener::Use([this](const std::string& url) { opened.push_back(url); });
    }

    std::vector<std::string> opened;
};

TEST_F(SmallServices, TheSupportMailIsOneEscapedLink) {
    CustomerServiceManager::Instance().SendEmail(ECustomerServiceMessageType::Refund);
    // No support address is set yet, so nothing may be opened. The count of 1 further down then
    // belongs to the second call alone.
    EXPECT_THAT(opened, ElementsAre());

    SetEndpoint("supportAddress", "help@example.org");
    // The model holds characters with a meaning in a mail link. Unescaped, its "&cc=x" would end
    // the body and add a header field of its own.
    Device::Use({.platform = RuntimePlatform::Android, .model = "A+B &cc=x; $(rm)"});
    App::SetLanguage(SystemLanguage::German);
    CustomerServiceManager::Instance().SendEmail(ECustomerServiceMessageType::Refund);

    ASSERT_EQ(opened.size(), 1U);
    EXPECT_THAT(opened[0],
                StartsWith("mailto:help@example.org?subject=%5BREFUND%5D%20Orvanstead%20Hotel&body=Vielen%20Dank"));
    // The regex must match the whole link. It leaves room for one bare "&", the one before
    // "body=", and after that takes just unreserved characters and percent escapes.
    EXPECT_THAT(opened[0], testing::MatchesRegex("[^&]*&body=[A-Za-z0-9%._~-]*"));
    EXPECT_THAT(opened[0], HasSubstr(Encoding::EscapeUrl("==\nSo finden Sie Ihren Google Play-Beleg")));
    EXPECT_THAT(opened[0], HasSubstr(Encoding::EscapeUrl("==\nDevice OS : Android\nDevice Model : A+B")));
}

TEST_F(SmallServices, TheSupportMailHasTwelveLanguages) {
    Device::Use({.platform = RuntimePlatform::IPhone});
    std::set<std::string> texts;
    // Unknown serves as the end mark, so the languages must be numbered from 0 up to it without
    // gaps.
    for (int language = 0; language < static_cast<int>(SystemLanguage::Unknown); ++language) {
        App::SetLanguage(static_cast<SystemLanguage>(language));
        texts.insert(CustomerServiceMessageDB::GetBody(ECustomerServiceMessageType::General));
        texts.insert(CustomerServiceMessageDB::GetBody(ECustomerServiceMessageType::Refund));
        texts.insert(CustomerServiceMessageDB::GetReceiptCheckGuide());
    }
    // The set drops repeats, so 12 languages with 3 texts reach 36 just when no two share a text.
    // A language that falls back to another's wording adds nothing.
    EXPECT_EQ(texts.size(), 12U * 3);
    EXPECT_FALSE(texts.contains(""));
}

TEST_F(SmallServices, OnlyAConfiguredWebPageIsOpened) {
    SetEndpoint("youtube", "https://example.org/channel");
    SetEndpoint("tikTok", "file:///usr/bin/id");
    // Instagram has no endpoint and TikTok has one that is not a web address. Both return false
    // and leave the recorder empty.
    EXPECT_FALSE(SNSLinker::TryOpenSNS(SNSLinker::ESNSType::Instagram));
    EXPECT_FALSE(SNSLinker::TryOpenSNS(SNSLinker::ESNSType::TikTok));
    EXPECT_TRUE(SNSLinker::TryOpenSNS(SNSLinker::ESNSType::Youtube));
    EXPECT_THAT(opened, ElementsAre("https://example.org/channel"));
}

TEST_F(SmallServices, ConsentRequestsWaitAFrameAndRunInTheirOwnOrder) {
    std::vector<std::string> results;
    const auto note = [&](std::string name) {
        return [&results, name](bool result) { results.push_back(name + (result ? " yes" : " no")); };
    };
    BrightDataHelper::TryOptOut(note("out"));
    BrightDataHelper::TryOptIn(note("in"));
    BrightDataHelper::TryInit(note("init"));
    BrightDataHelper::TryInit(note("twice"));
    Testing::RunFrames();
    BrightDataHelper::TryInit(note("later"));
    // The first three run in the reverse of the order they were called: init, in, out. The second
    // TryInit, made while the first still waits, is refused ahead of them. After the frames have
    // run, "later" is answered without another frame.
    EXPECT_THAT(results, ElementsAre("twice no", "init yes", "in no", "out yes", "later yes"));
}

TEST_F(SmallServices, TheUpdateHelperNeedsAViewOfTheProjectsOwn) {
    using UpdateNotifyHelper::EResult;
    struct View final : Behaviour, IUpdateNotifyPopupView {
        void Show(Action<EResult> onCloseCallback) override { close = onCloseCallback; }
        // This view answers just from Hide, so the Update result proves that HidePopup reached it.
        void Hide() override { close(EResult::Update); }
        Action<EResult> close;
    };
    std::vector<EResult> results;
    const auto note = [&](EResult result) { results.push_back(result); };

    UpdateNotifyHelper::ShowPopup(note);
    // Without a template the helper logs an error and still answers the caller with NotNow.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("뷰 프리팹 로드에 실패했습니다")));
    Templates::Register("QF_UpdateNotifyPopup/UpdateNotifyPopupView", [](Object& root) { root.Add<View>(); });
    UpdateNotifyHelper::ShowPopup(note);
    // A popup is already open here. The view keeps quiet on Show, so the second NotNow comes from
    // the helper itself.
    UpdateNotifyHelper::ShowPopup(note);
    UpdateNotifyHelper::HidePopup();
    EXPECT_THAT(results, ElementsAre(EResult::NotNow, EResult::NotNow, EResult::Update));
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
}

}
}
