#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <typeindex>
#include <vector>

#include "interface/currency/CountingRules.h"
#include "interface/currency/CurrencyDisplay.h"
#include "platform/core/Time.h"

namespace Quillfern::inline UI {

/// A counter that never jumps to a new number: it flies icons and counts while they land. `Rules` says how to reckon
/// (see `CountingRules`); each set of rules has a registry of its own.
///
/// Of the enabled counters of one class, the last enabled is the focused one, and it alone animates.
template <class Rules>
class CurrencyCounter : public CurrencyDisplay {
public:
    using Value = typename Rules::Value;
    using Counters = std::vector<Ref<CurrencyCounter>>;

    struct HUDInfos {
        std::int64_t LastRefreshFrame = 0;
        Counters List;
    };

    /// Shows `value` on every enabled counter of the class `key`; without `force`, only once in a frame.
    static void RefreshAll(std::type_index key, const Value& value, bool force) {
        HUDInfos* const infos = AddGetHUDInfos(key);
        if (!infos || (!force && infos->LastRefreshFrame == Time::FrameCount())) return;
        infos->LastRefreshFrame = Time::FrameCount();
        const Counters counters = infos->List;
        for (auto counter = counters.rbegin(); counter != counters.rend(); ++counter) {
            (*counter)->Refresh(value, counter != counters.rbegin());
        }
    }

    /// Null until a counter has been enabled.
    static HUDInfos* AddGetHUDInfos(std::type_index key) { return _hudDict.empty() ? nullptr : &_hudDict[key]; }

    static Counters GetHUDList(std::type_index key) {
        const HUDInfos* const infos = AddGetHUDInfos(key);
        return infos ? infos->List : Counters();
    }

    static Ref<CurrencyCounter> GetFocusedHUD(std::type_index key) {
        const Counters counters = GetHUDList(key);
        return counters.empty() ? nullptr : counters.back();
    }

    template <class T>
    static std::vector<Ref<T>> GetHUDList() {
        std::vector<Ref<T>> typed;
        for (const auto& counter : GetHUDList(typeid(T))) typed.push_back(counter.template As<T>());
        return typed;
    }

    template <class T>
    static Ref<T> GetFocusedHUD() {
        return GetFocusedHUD(typeid(T)).template As<T>();
    }

    void Refresh(bool useSkipAnim) { Refresh(GetCurrencyValue_FromUserData(), useSkipAnim); }

    void Refresh(const Value& value, bool useSkipAnim) {
        if (useSkipAnim) {
            JumpTo(Rules::Widen(value));
        } else {
            ChangeBy(Rules::Widen(value) - Total(&ObtainInfo::Target));
        }
    }

    void RefreshAll_CurrentType(Value value) { RefreshAll(typeid(*this), value, false); }

protected:
    using CurrencyDisplay::CurrencyDisplay;

    /// Subscribes `callback`, or a handler of the counter's own, to the changes of its currency.
    virtual void RegistEvent(const Action<Value>& callback) = 0;
    virtual void UnregistEvent(const Action<Value>& callback) = 0;
    virtual void HookApplyValue_ForUI(const Value& shown) = 0;
    virtual Value GetCurrencyValue_FromUserData() const = 0;
    virtual std::string ValueToString(const Value& value) const { return Rules::Text(value); }

private:
    using Amount = typename Rules::Amount;

    /// One change that is being counted.
    struct ObtainInfo {
        Amount Current;
        Amount Target;
    };
    using Pending = typename std::list<ObtainInfo>::iterator;

    void OnEnable() final {
        _hudDict[typeid(*this)].List.emplace_back(this);
        RegistEvent(_refreshAll);
        Refresh(true);
        HookEnable();
    }

    void OnDisable() final {
        HookDisable();
        std::erase(_hudDict[typeid(*this)].List, this);
        UnregistEvent(_refreshAll);
    }

    Amount Total(Amount ObtainInfo::*part) const {
        Amount total = _value;
        for (const ObtainInfo& info : _obtainInfos) total = total + info.*part;
        return total;
    }

    void JumpTo(const Amount& amount) {
        StopAllCoroutines();
        HideIcons();
        _obtainInfos.clear();
        _value = amount;
        ApplyValue_ForUI();
    }

    void ChangeBy(const Amount& change) {
        const bool isCounted = change > Amount() || (Rules::COUNTS_LOSSES && change < Amount());
        if (isCounted && GetObject().IsActiveInHierarchy()) {
            StartCoroutine(Count(_obtainInfos.insert(_obtainInfos.end(), {Amount(), change})));
            return;
        }
        _value = _value + change;
        ApplyValue_ForUI();
    }

    Routine Count(Pending pending) {
        float duration = MIN_COUNT_DURATION;
        if (UseAbsorbFx() && HasFx()) co_await FlyIcons(Rules::IconCount(pending->Target, FxCountPerValue()), duration);

        bool isFirstFrame = true;
        for (float elapsed = 0; elapsed < duration; isFirstFrame = false) {
            co_await NextFrame{};
            elapsed += Time::Delta();
            if (elapsed < duration) {
                pending->Current = Rules::Share(pending->Target, elapsed / duration);
            } else {
                _value = _value + pending->Target;
                _obtainInfos.erase(pending);
            }
            // The hooks come last: one of them may refresh the counter, which drops `pending`.
            ApplyValue_ForUI();
            if (UseAbsorbFx() && (Rules::PULSE == CountingPulse::FirstFrame ? isFirstFrame : !HasFx())) {
                OnAbsorbParticle();
            }
        }
    }

    void ApplyValue_ForUI() {
        const Value shown = Rules::Shown(Total(&ObtainInfo::Current));
        ShowText(ValueToString(shown));
        HookApplyValue_ForUI(shown);
    }

    static inline std::map<std::type_index, HUDInfos> _hudDict;

    /// Everything that has been counted in full.
    Amount _value{};
    std::list<ObtainInfo> _obtainInfos;
    const Action<Value> _refreshAll{this, &CurrencyCounter::RefreshAll_CurrentType};
};

}
