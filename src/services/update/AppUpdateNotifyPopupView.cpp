/*
 * Fills the update notice with texts in the application's language, shows it and reports the
 * player's choice through the callback given to `Show`. `OnCreate` ties both buttons to
 * `OnButtonEvent`, which turns the pressed one into a result for `Close`. `Close` uses the
 * callback up, so every `Show` has to bring a new one.
 */
#include "services/update/AppUpdateNotifyPopupView.h"

#include <map>

#include "foundation/startup/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Quillfern::inline Core::inline AppUpdateNotify {

AppUpdateNotifyPopupView::LocalizeText AppUpdateNotifyPopupView::TextsOf(SystemLanguage language) {
    using enum SystemLanguage;
    // Built at the first call. The strings follow the field order of `LocalizeText`: title,
    // message, update caption, refusal caption. They are views of literals, so a returned copy
    // stays valid.
    static const std::map<SystemLanguage, LocalizeText> TEXT_SET{
        {Arabic, {"تنبيه", "تتطلب هذه الميزة تحديثًا.", "تحديث", "ليس الآن"}},
        {English, {"Notice", "This feature requires an update.", "UPDATE", "Not now"}},
        {French, {"Information", "Cette fonctionnalité nécessite une mise à jour.", "METTRE À JOUR", "Plus tard"}},
        {German, {"Hinweis", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN", "Nicht jetzt"}},
        {Indonesian, {"Pemberitahuan", "Fitur ini memerlukan pembaruan.", "PERBARUI", "Nanti saja"}},
        {Italian, {"Avviso", "Questa funzione richiede un aggiornamento.", "AGGIORNA", "Non ora"}},
        {Japanese, {"お知らせ", "この機能にはアップデートが必要です。", "アップデート", "あとで"}},
        {Korean, {"Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에"}},
        {Portuguese, {"Aviso", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"}},
        {Russian, {"Уведомление", "Для этой функции требуется обновление.", "ОБНОВИТЬ", "Не сейчас"}},
        {Spanish, {"Aviso", "Esta función requiere una actualización.", "ACTUALIZAR", "Ahora no"}},
        {Thai, {"ประกาศ", "ฟีเจอร์นี้จำเป็นต้องอัปเดต", "อัปเดต", "ไว้ภายหลัง"}},
        {Turkish, {"Bildirim", "Bu özellik için güncelleme gerekiyor.", "GÜNCELLE", "Şimdi değil"}},
        {ChineseSimplified, {"注意", "此功能需要更新。", "更新", "现在不要"}},
        {ChineseTraditional, {"注意", "此功能需要更新。", "更新", "現在不要"}},
    };
    // `at` throws on a missing key, so the English entry must stay in the table.
    return TEXT_SET.at(TEXT_SET.contains(language) ? language : English);
}

void AppUpdateNotifyPopupView::Show(Action<EResult> onHideCallback) {
    // The view is reused and `Close` leaves the buttons locked, so without this line a second
    // showing would ignore both.
    _lockedButtons = false;
    _onHideCallback = std::move(onHideCallback);

    // The language is read at every showing, so a change of language appears the next time.
    const LocalizeText texts = TextsOf(App::Language());
    _widgets.TXT_Title->SetText(texts.Title);
    _widgets.TXT_Message->SetText(texts.Message);
    _widgets.TXT_UpdateCaption->SetText(texts.Update);
    _widgets.TXT_NotNowCaption->SetText(texts.NotNow);
    GetObject().SetActive(true);
}

void AppUpdateNotifyPopupView::OnButtonEvent(Ref<Button> button) {
    // `Close` has emptied the callback once a choice is made. A further press that got through
    // would call an empty one.
    if (_lockedButtons) return;
    if (button == _widgets.BTN_Update) Close(EResult::Update);
    if (button == _widgets.BTN_NotNow) Close(EResult::NotNow);
}

void AppUpdateNotifyPopupView::OnCreate() {
    for (const Ref<Button>& button : {_widgets.BTN_Update, _widgets.BTN_NotNow}) {
        // The lambda holds its own copy of the reference, because `button` refers to an element of
        // a list that is gone after the loop.
        button->OnClick.Add(this, [this, button] { OnButtonEvent(button); });
    }
}

void AppUpdateNotifyPopupView::Close(EResult result) {
    _lockedButtons = true;
    GetObject().SetActive(false);
    // The member is emptied before the call, not after it, so a callback that calls `Show` on this
    // view keeps the new callback it sets there. Locking and hiding come first for the same
    // reason: done later, they would undo that showing.
    std::exchange(_onHideCallback, nullptr)(result);
}

}
