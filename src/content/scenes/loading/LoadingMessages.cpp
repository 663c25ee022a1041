/*
 * Makes one card of advice for each entry of a table, in the language asked for. A card is an SVG
 * frame with an icon's shapes set into it, and the text is painted on top. Making the list is
 * cheap, because a sprite only carries the function that paints it. The lists follow the table's
 * order, so the same index gives the same advice in every language.
 */
#include "content/scenes/loading/LoadingMessages.h"

#include <array>

#include "content/Palette.h"
#include "platform/core/Format.h"
#include "platform/system/Assets.h"
#include "platform/ui/text/TextPainter.h"

namespace Orvanstead::Content::LoadingMessages {
namespace {

// `icon` is a file name without its folder and ending. Line breaks in the texts are set by hand
// for each language.
struct Advice {
    const char* icon;
    const char* english;
    const char* korean;
    const char* japanese;
};

constexpr std::array<Advice, 5> ADVICE{{
    {"Bell", "Guests are waiting!\nCheck them in at the front desk.",
     "손님이 기다리고 있어요!\n프런트에서 체크인해 주세요.", "お客さまがお待ちです!\nフロントで受付をしましょう。"},
    {"Broom", "Clean rooms earn more.\nTouch and hold to tidy up.",
     "깨끗한 방은 수입이 더 많아요.\n길게 눌러 청소하세요.",
     "きれいな部屋ほどもうかります。\n長押しで掃除しましょう。"},
    {"Cash", "When a guest pays in cash,\ncount out the exact change.",
     "현금으로 계산하는 손님에게는\n거스름돈을 정확히 드리세요.", "現金のお客さまには\nおつりを正しくわたしましょう。"},
    {"Can", "Run out of cans or paper?\nThe storage room has more.", "음료나 휴지가 떨어졌나요?\n창고에서 가져오세요.",
     "ドリンクや紙がなくなったら\n倉庫から運びましょう。"},
    {"Bed", "Upgrade your rooms,\nand more guests will leave a tip.",
     "방을 업그레이드하면\n팁을 더 자주 받을 수 있어요.", "部屋をアップグレードすると\nチップをもらいやすくなります。"},
}};

/// Pixels for each canvas unit.
constexpr float DENSITY = 2;
// Like TEXT_BOX, in canvas units; both are multiplied by DENSITY when painted, so 30 becomes 60
// pixels.
constexpr float FONT_SIZE = 30;
constexpr Rect TEXT_BOX{{24, 30}, {536, 150}};

/// A cream card with a medallion on its top edge, which holds the drawing put in its place.
constexpr std::string_view CARD = R"svg(<svg width="560" height="300" viewBox="0 0 560 300">
<rect x="4" y="84" width="552" height="214" rx="34" fill="#131C2C" opacity=".35"/>
<rect x="4" y="74" width="552" height="214" rx="34" fill="#F6EBD9"/>
<rect x="16" y="86" width="528" height="190" rx="24" fill="none" stroke="#E3B04B" stroke-width="3"/>
<circle cx="280" cy="76" r="74" fill="#F6EBD9"/>
<circle cx="280" cy="76" r="64" fill="#BFE3DC" stroke="#E3B04B" stroke-width="6"/>
<g transform="translate(235 31) scale(1.4)">{0}</g></svg>)svg";

/// What lies between an icon's outermost tags.
std::string DrawingOf(const char* icon) {
    const std::string svg = Assets::Read(Format("icons/{0}.svg", icon));
    // The first '>' must end the opening svg tag, so nothing with a '>' may precede it: "<svg
    // a><path/></svg>" gives "<path/>". Attributes of the outer tag are lost, so the shapes must
    // carry their own fill and stroke.
    const std::size_t start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

Bitmap PaintCard(const char* icon, const char* text) {
    // The card is drawn 1120 pixels wide for its 560 units. `value()` throws if the SVG can't be
    // drawn, so a broken icon doesn't pass as a blank card.
    Bitmap card = Bitmap::FromSvg(Format(CARD, DrawingOf(icon)), static_cast<int>(CARD_SIZE.x * DENSITY)).value();
    TextPainter::Paint(card, text, {TEXT_BOX.min * DENSITY, TEXT_BOX.max * DENSITY},
                       static_cast<int>(FONT_SIZE * DENSITY), Palette::NAVY);
    return card;
}

std::vector<Sprite> Cards(const char* Advice::*language) {
    std::vector<Sprite> cards;
    for (const Advice& advice : ADVICE) {
        // The entry can be held by reference, although the painting comes later, because ADVICE
        // lasts as long as the program. `language` is a local and has to be copied.
        const auto paint = [&advice, language] { return PaintCard(advice.icon, advice.*language); };
        cards.push_back(Sprite::Painted(CARD_SIZE, paint, {}, {.mipmaps = true}));
    }
    return cards;
}

}

std::vector<Sprite> English() { return Cards(&Advice::english); }
std::vector<Sprite> Korean() { return Cards(&Advice::korean); }
std::vector<Sprite> Japanese() { return Cards(&Advice::japanese); }

}
