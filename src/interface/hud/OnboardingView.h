#pragma once

#include "interface/WidgetView.h"
#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead {

class TutorialManager;

struct OnboardingWidgets {
    /// Never changed.
    Ref<Object> GO_Canvas;
    /// The longest message has 72 characters.
    Ref<Label> TMP_GuideMessage;
};

using OnboardingView_Base = WidgetView<OnboardingWidgets>;

/// The tutorial's banner.
class OnboardingView final : public OnboardingView_Base {
public:
    static constexpr const char* ANIM_KEY_BOOL_SHOW = "IsShow";
    static constexpr const char* ANIM_KEY_TRIGGER_POP = "IsPop";
    static constexpr const char* ANIM_KEY_TRIGGER_DONE = "IsDone";

    struct Setup {
        OnboardingWidgets widgets;
        /// Starts hidden, and hides when "IsShow" is false. "IsPop" pops the banner in from any state and leaves it
        /// shown. "IsDone" plays the done clip from any state; an event at its end calls `AnimEvent_DoneEnd` once.
        Ref<Animator> animator;
    };

    explicit OnboardingView(Setup setup);

    void Init(int isFirstTutorialState, const Ref<TutorialManager>& tutorialManager);
    void Release();
    void AnimEvent_DoneEnd();

    Action<> OnDoneEnd;

private:
    void InitTutorialStateView(EFirstTutorialType type);
    void OnFirstTutorialStateChanged(EFirstTutorialType type);
    void SetGuideMessage(EFirstTutorialType type);
    void Anim_Show(bool isShow);
    void Anim_Pop();
    void Anim_Done();

    Ref<Animator> _animator;
    Ref<TutorialManager> _tutorialManager;
    EFirstTutorialType _lastTutorialType = EFirstTutorialType::Done;
};

}
