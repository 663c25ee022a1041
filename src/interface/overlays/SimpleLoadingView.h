/*
 * Declares the view that draws the full cover and the spinner from one prefab. Its owner calls
 * Init once before showing anything, since that applies the settings and switches both faces off.
 * After that, each face is governed by its own visible flag and coroutine handle.
 */
#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/overlays/SimpleLoadingSettings.h"

namespace Platform {
class GroupFader;
class Image;
class RectTransform;
}

namespace Quillfern::inline Util {

/// The two faces behind `SimpleLoading`: the cover and the spinner.
class SimpleLoadingView : public BehaviourBase {
public:
    static constexpr std::string_view RESOURCE_PATH = "SimpleLoadingView";

    struct ScreenInfo {
        Ref<Object> Self;
        /// Only the cover needs one.
        Ref<GroupFader> CanvasGroup;
        Ref<Image> Dimd;
        /// The cover's picture, or the spinner's icon.
        Ref<Image> Thumbnail;
        // What the spinner turns. It may be null, and then the icon stays still.
        Ref<RectTransform> ThumbnailRtf;
    };

    struct Setup {
        ScreenInfo fullOfScreen;
        ScreenInfo partsOfScreen;
    };

    explicit SimpleLoadingView(Setup setup)
        : _fullOfScreen(std::move(setup.fullOfScreen)), _partsOfScreen(std::move(setup.partsOfScreen)) {}

    void Init(const SimpleLoadingSettings& settings);

    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    void ShowFullOfScreen(const Action<>& doneCallback);
    void HideFullOfScreen(const Action<>& doneCallback) { Fade(false, doneCallback); }

    bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

private:
    // Both directions of the cover go through here, so that reversing a fade and settling its
    // callback happen in one place.
    void Fade(bool isShow, const Action<>& doneCallback);
    Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    Routine Co_PartsOfScreenIconDirecting_Rotation();
    Routine Co_PartsOfScreenIconDirecting_HeartBeat();

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;
    // A copy, read again at each fade and each start of the spinner.
    SimpleLoadingSettings _settings;
    /// Owed by the running fade.
    Action<> _doneCallback_fullOfScreen;
    // Emptied when a fade runs to its end; Fade reads it to see whether a callback has already
    // started another.
    RoutineHandle _coFullOfScreen;
    RoutineHandle _coPartsOfScreen;
    // The state last asked for, not what is on screen: it is already false while the cover fades
    // out.
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;
};

}
