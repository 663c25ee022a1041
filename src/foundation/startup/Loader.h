#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Animator;
class GroupFader;
class Image;
class RectTransform;
}

namespace Quillfern::inline Core {

/// The loading screen: plays the logo, fills the gauge while `App` starts up, loads the game scene behind itself and
/// then destroys its own object.
class Loader final : public Behaviour {
public:
    struct LogoInfo {
        Ref<RectTransform> rtfSelf;
        /// Has a state "Logo", about a second long.
        Ref<Animator> animator;
        Ref<Image> mainLogo;
        std::vector<Ref<Image>> subLogos;
    };
    struct LogoQuillfernOnly {
        Ref<GroupFader> canvasGroup;
        LogoInfo quillfern;
    };
    struct LogoWithPartner {
        Ref<GroupFader> canvasGroup;
        LogoInfo quillfern;
        LogoInfo partner;
    };

    /// Authored for a portrait screen; the loader adapts it to a landscape one. The canvas scales itself.
    struct Setup {
        Ref<RectTransform> bgRtf;
        /// At its full size, with its pivot on its left edge.
        Ref<RectTransform> loadingGauge;
        /// Inactive at first.
        Ref<Object> bar;
        Ref<Image> loadingMessage;
        std::vector<Sprite> loadingMessageSprites;
        std::vector<Sprite> loadingMessageSprites_kr;
        std::vector<Sprite> loadingMessageSprites_jp;
        LogoQuillfernOnly logoQuillfernOnly;
        LogoWithPartner logoWithParnter;
    };

    static inline int NextSceneIdx = 1;
    /// Raised once, as the loader finishes, and then emptied.
    static inline Event<> OnLoadComplete;

    explicit Loader(Setup setup) : _setup(std::move(setup)) {}

    static bool IsDoneLogoAnim() { return _isDoneLogoAnim; }
    static bool IsDone() { return _isDone; }

    void ShowAppOpenAdIfAvailable() {}

private:
    struct Logo {
        Ref<GroupFader> canvasGroup;
        std::vector<Ref<Animator>> animators;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine Start();
    void FitLandscape();
    Logo ChooseLogo();
    Routine CO_Loading(Ref<GroupFader> logoCanvasGroup, std::vector<Ref<Animator>> animators);
    void ShowBar();
    void AfterProc();

    static inline bool _isDoneLogoAnim = false;
    static inline bool _isDone = false;

    Setup _setup;
};

}
