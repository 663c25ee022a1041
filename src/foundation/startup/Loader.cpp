/*
 * Runs the loading screen as one coroutine, from the first logo to the removal of its own object.
 * `Start` prepares the layout, picks the logo and awaits `CO_Loading`, which fades the logo, shows
 * the bar and fills the gauge until `App` is initialized. Only then is the next scene loaded, so
 * `NextSceneIdx` must be set by that time. Once the gauge is full, `Start` raises
 * `OnLoadComplete`, sets the done flag and destroys the object.
 */
#include "foundation/startup/Loader.h"

#include "foundation/performance/FirebasePerformance.h"
#include "foundation/settings/BuildSetting.h"
#include "foundation/startup/App.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Layout.h"

namespace Quillfern::inline Core {
namespace {

constexpr const char* TRACE_NAME = "QF_Loader";
constexpr float LOGO_SECONDS = 1;
constexpr float FADE_LOG_INTERVAL = 5;
// Added on both sides: 300 each to the left and right, 600 each above and below.
constexpr Vec2 LANDSCAPE_BACKGROUND_OVERHANG{300, 600};
constexpr Vec2 LANDSCAPE_LOGO_SHIFT{0, 50};
/// How much faster the gauge fills once there is nothing left to wait for.
constexpr float FINISH_SPEED = 5;

// Fills by elapsed time, not by real progress. The rect keeps its full width until the first
// `Advance`, which `CO_Loading` calls in the same frame as `ShowBar`.
class Gauge {
public:
    explicit Gauge(Ref<RectTransform> rect) : _rect(std::move(rect)), _designedSize(_rect->SizeDelta()) {}

    bool IsFull() const { return _timer <= 0; }

    void Advance(float seconds) {
        _timer -= seconds;
        // With a designed width of 415, after 2.5 seconds the ratio is 1 - 2.5 / 5 = 0.5 and the
        // width 15 + 0.5 * 400 = 215.
        _rect->SetSizeDelta(Lerp(Vec2(START_WIDTH, _designedSize.y), _designedSize, 1 - _timer / FILL_SECONDS));
    }

private:
    static constexpr float START_WIDTH = 15;
    static constexpr float FILL_SECONDS = 5;

    // Must stay declared before `_designedSize`, whose initializer reads it.
    Ref<RectTransform> _rect;
    Vec2 _designedSize;
    float _timer = FILL_SECONDS;
};

void Show(GroupFader& group, bool isShown) {
    group.GetObject().SetActive(isShown);
    group.SetAlpha(isShown ? 1 : 0);
}

void Shift(RectTransform& rect, Vec2 by) { rect.SetAnchoredPosition(rect.AnchoredPosition() + by); }

void ShowAtNativeSize(Image& image, const Sprite& sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
}

// `progress` is in seconds, so the fade takes about one: at 0.25 the alpha is 0.75. It follows
// scaled time and stands still at a time scale of 0, while the log timer runs on unscaled time and
// keeps reporting.
Routine FadeOut(Ref<GroupFader> group) {
    float logTimer = FADE_LOG_INTERVAL;
    for (float progress = 0; progress <= 1;) {
        if (logTimer >= FADE_LOG_INTERVAL) {
            logTimer -= FADE_LOG_INTERVAL;
            Log::Info(Format("[Quillfern.Loader.Co_Loading.DirectingWhile] timescale: {0}", Time::Scale()));
        }
        logTimer += Time::UnscaledDelta();
        progress += Time::Delta();
        group->SetAlpha(1 - progress);
        co_await NextFrame{};
    }
}

void LoadNextScene() {
    // Removed before the load, so that it does not compete with an event system in the next scene.
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        events->SetEnabled(false);
        events->GetObject().Destroy();
    }
    Scenes::Load(Loader::NextSceneIdx);
}

}

void Loader::OnEnable() { Log::Info("[Quillfern.Loader.OnEnable]"); }
void Loader::OnDisable() { Log::Info("[Quillfern.Loader.OnDisable]"); }
void Loader::OnStart() { StartCoroutine(Start()); }

void Loader::OnDestroy() {
    Log::Info("[Quillfern.Loader.OnDestroy] Begin");
    if (!BuildSetting::IS_DEV()) Log::Info("[Quillfern.Loader.OnDestroy] End");
}

Routine Loader::Start() {
    FirebasePerformance::StartTrace(TRACE_NAME);
    Log::Info("[Quillfern.Loader.Start] Begin");
    // The next scene is loaded while this coroutine still runs; without this the loader would go
    // with its old scene and never reach `OnLoadComplete`.
    GetObject().KeepAcrossLoads();
    if (Screen::Width() > Screen::Height()) FitLandscape();

    const Logo logo = ChooseLogo();
    Log::Info("[Quillfern.Loader.Start] Proc Co_Loading");
    co_await CO_Loading(logo.canvasGroup, logo.animators);

    Log::Info("[Quillfern.Loader.Start] Invoke onload complete");
    // Handlers run before `_isDone` is set, so they still see `IsDone()` as false.
    Log::Guard([] { OnLoadComplete.RaiseOnce(); });
    Log::Info("[Quillfern.Loader.Start] isDone TRUE");
    _isDone = true;
    FirebasePerformance::StopTrace(TRACE_NAME);
    // Destroys the object this coroutine belongs to, so work that needs it goes above.
    AfterProc();
    Log::Info("[Quillfern.Loader.Start] End");
}

void Loader::FitLandscape() {
    _setup.bgRtf->SetOffsets(-LANDSCAPE_BACKGROUND_OVERHANG, LANDSCAPE_BACKGROUND_OVERHANG);
    Shift(*_setup.logoWithParnter.quillfern.rtfSelf, -LANDSCAPE_LOGO_SHIFT);
    Shift(*_setup.logoWithParnter.partner.rtfSelf, LANDSCAPE_LOGO_SHIFT);
    Layout::Flush();
}

// An empty partner sprite selects the logo that stands alone. Both groups are set either way, so
// exactly one is shown, and the returned group is the one to fade.
Loader::Logo Loader::ChooseLogo() {
    const LogoQuillfernOnly& alone = _setup.logoQuillfernOnly;
    const LogoWithPartner& together = _setup.logoWithParnter;
    const Sprite partnerLogo = BuildSetting::PartnerLogo();
    Show(*alone.canvasGroup, !partnerLogo);
    Show(*together.canvasGroup, static_cast<bool>(partnerLogo));
    if (!partnerLogo) return {alone.canvasGroup, {alone.quillfern.animator}};

    ShowAtNativeSize(*together.partner.mainLogo, partnerLogo);
    for (const Ref<Image>& subLogo : together.partner.subLogos) ShowAtNativeSize(*subLogo, partnerLogo);
    return {together.canvasGroup, {together.quillfern.animator, together.partner.animator}};
}

Routine Loader::CO_Loading(Ref<GroupFader> logoCanvasGroup, std::vector<Ref<Animator>> animators) {
    Log::Info("[Quillfern.Loader.CO_Loading] Begin");
    Gauge gauge(_setup.loadingGauge);
    co_await NextFrame{};

    Log::Info("[Quillfern.Loader.CO_Loading] Proc. UI Directing");
    for (const Ref<Animator>& animator : animators) animator->Play("Logo");
    co_await CoroutineUtil::WaitForSeconds(LOGO_SECONDS);

    Log::Info("[Quillfern.Loader.CO_Loading] Proc. UI Alpha Directing");
    co_await FadeOut(logoCanvasGroup);
    _isDoneLogoAnim = true;

    Log::Info("[Quillfern.Loader.CO_Loading] Proc. Bar Show");
    ShowBar();
    // Skipped when `App` is already initialized; the gauge then fills wholly in the faster loop
    // below.
    while (!App::IsInitialized()) {
        gauge.Advance(Time::Delta());
        co_await NextFrame{};
    }

    LoadNextScene();
    Log::Info("[Quillfern.Loader.CO_Loading] Proc. finish timer");
    // If `App` took 2 seconds, 3 remain on the gauge and pass in 3 / 5 = 0.6 seconds. If it took
    // over 5, the gauge is already full.
    while (!gauge.IsFull()) {
        gauge.Advance(FINISH_SPEED * Time::Delta());
        co_await NextFrame{};
    }
    co_await NextFrame{};
    Log::Info("[Quillfern.Loader.CO_Loading] End.");
}

void Loader::ShowBar() {
    const SystemLanguage language = App::Language();
    const std::vector<Sprite>& messages = language == SystemLanguage::Japanese ? _setup.loadingMessageSprites_jp
                                          : language == SystemLanguage::Korean ? _setup.loadingMessageSprites_kr
                                                                               : _setup.loadingMessageSprites;
    // An empty list for the chosen language does not fall back to the default one: the sprite
    // stays empty and the message is hidden.
    const Sprite message = messages.empty() ? Sprite() : Random::Decor().Pick(messages);
    _setup.bar->SetActive(true);
    _setup.loadingMessage->SetSprite(message);
    _setup.loadingMessage->GetObject().SetActive(static_cast<bool>(message));
}

void Loader::AfterProc() { GetObject().Destroy(); }

}
