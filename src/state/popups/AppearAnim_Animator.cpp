/*
 * Sets the animator's bool, then waits the given seconds without asking the animator whether its
 * transition has ended.
 */
#include "state/popups/AppearAnim_Animator.h"

#include "foundation/waits/CoroutineUtil.h"
#include "platform/animation/Animator.h"

namespace Orvanstead {

Routine AppearAnim_Animator::Play(bool isShown, float seconds) {
    if (!_setup.anim) co_return;
    _setup.anim->SetBool(_setup.boolParamName, isShown);
    co_await CoroutineUtil::WaitForSeconds(seconds);
}

}
