/*
 * Plays the first check-in on the real program in a window of its own, with nothing but keys,
 * mouse clicks and screenshots, then starts it again to see whether the money was kept. SetUp
 * first runs the same check-in through the driver and records Landmarks, which are small pictures
 * with their places, and the positions of the cashier's keys. The test then waits for those
 * pictures on the virtual desktop and clicks those places. Both runs need the same window size, or
 * neither places nor pictures would match. The save file is the only other thing the test looks
 * at.
 */
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "drive/Aiming.h"
#include "drive/Viewpoint.h"
#include "drive/Walking.h"
#include "drive/autoplay/Habits.h"
#include "interface/currency/CurrencyParticle.h"
#include "interface/currency/MoneyHUD.h"
#include "interface/hud/ControlView.h"
#include "interface/popups/cashier/CashierCounter_Card.h"
#include "interface/popups/cashier/CashierCounter_Cash.h"
#include "platform/core/Format.h"
#include "platform/render/Graphics.h"
#include "platform/system/DataFolder.h"
#include "platform/ui/Button.h"
#include "play/PlayTest.h"
#include "play/support/VirtualDesktop.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/saves/SaveReader.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using namespace std::chrono_literals;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;
/// Counting out the change takes up to 1,600 frames, and a busy machine may draw five a second.
constexpr auto PATIENCE = 450s;

/// A small piece of the screen, as it should look.
struct Landmark {
    Vec2 centre{0};
    Bitmap picture;

    static Landmark Of(const Object& object, Vec2 size = Vec2(10)) {
        // The blank bitmap only gives the size, which CutFrom reads from `picture`. It must be
        // there before the real piece is cut out.
        Landmark landmark{Sight::CentreOf(object), Bitmap(static_cast<int>(size.x), static_cast<int>(size.y))};
        landmark.picture = landmark.CutFrom(Graphics::Capture());
        return landmark;
    }

    Bitmap CutFrom(const Bitmap& screen) const {
        return screen.Crop(static_cast<int>(centre.x) - picture.Width() / 2,
                           static_cast<int>(centre.y) - picture.Height() / 2, picture.Width(), picture.Height());
    }

    bool IsOn(const Bitmap& screen) const {
        constexpr int TOLERANCE = 32;
        // The colour channel that differs most decides for each pixel. (200, 100, 50) against
        // (190, 130, 50) differs by 30 and passes, while a green of 140 would differ by 40 and
        // fail.
        return std::ranges::equal(CutFrom(screen).Pixels(), picture.Pixels(), [](Pixel a, Pixel b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= TOLERANCE;
        });
    }
};

using Keys = std::map<std::string, Vec2>;

// Takes the first panel of the type and maps the names of its buttons to their centres. A name
// that occurs twice keeps the later one.
template <class Panel>
Keys KeysOf() {
    Keys keys;
    for (const Ref<Button>& key : World::FindAll<Panel>().at(0)->GetObject().template GetAllInChildren<Button>()) {
        keys[key->GetObject().Name()] = Sight::CentreOf(key->GetObject());
    }
    return keys;
}

// The mouse counts y from the top and the game from the bottom, so a point at (100, 300) is
// clicked at 100 60. The leading space lets several clicks be joined into one command.
std::string Click(Vec2 point) {
    return Format(" mousemove {0} {1} mousedown 1 mouseup 1", static_cast<int>(point.x),
                  HEIGHT - static_cast<int>(point.y));
}

Money SavedMoney() {
    const std::string text = Testing::ReadSave(Testing::INVENTORY_FILE);
    // An empty text counts as no money, so this can be polled before there is anything to read.
    return text.empty() ? Money() : SaveReader::Read(text).Get("money", Money());
}

/// The shipped program cannot be asked anything, so the first check-in is rehearsed in this process, to learn where
/// things are and how they look.
class LongWindow : public PlayTest {
protected:
    void SetUp() override {
        Start({.mode = Game::Mode::Offscreen, .width = WIDTH, .height = HEIGHT});
        shopButton = Landmark::Of(AwaitReady(*driver, "BTN_Shop"));
        RehearseCheckIn();
        const Object& figure = *Sight::TextsWithin(World::FindAll<MoneyHUD>().at(0)->GetObject()).at(0).object;
        ASSERT_TRUE(Sight::HasLabel(figure, "10.00"));
        tenDollars = Landmark::Of(figure, {50, 10});

        // The rehearsal has to end before its data is deleted, and the data has to go before the
        // program starts, which would otherwise find the rehearsal's ten dollars.
        driver.reset();
        std::filesystem::remove_all(DataFolder::Path());
        desktop.emplace(WIDTH, HEIGHT);
    }

    void RehearseCheckIn() {
        const Ref<Object> counter = TheHotel().InteractableCounter()->GetObject();
        WalkTo(*driver, counter);
        AimAt(*driver, counter);
        Expect(*driver, "the action button to light",
               [] { return World::FindAll<ControlView>().at(0)->IsInteractionActive(); });
        litActionButton = Landmark::Of(*Sight::FindControl("BTN_Interaction"), Vec2(36));

        Use(*driver, counter);
        room101 = Landmark::Of(AwaitReady(*driver, "BTN_Self", "101"));
        driver->Tap(room101.centre);

        // Held still means that two checks found the same touch point. The first compares with an
        // empty one and so cannot succeed. `offer` is left with the point of the last check, which
        // is where the real game is clicked.
        Expect(*driver, "the card or the cash to be held still", [this, last = std::optional<Vec2>()]() mutable {
            const Ref<Object> held = Reception::HeldOut();
            const std::optional<Vec2> point = held ? Viewpoint::TouchPoint(*held) : std::nullopt;
            offer = point.value_or(Vec2(0));
            return point && std::exchange(last, point) == point;
        });
        driver->Tap(offer);
        cashier = Landmark::Of(AwaitReady(*driver, "BTN_Quit"));
        cardKeys = KeysOf<CashierCounter_Card>();
        cashKeys = KeysOf<CashierCounter_Cash>();

        Tally tally;
        Reception(*driver, tally).TakePayment();
        // The picture of the ten dollars is taken right after this, so the figure must have
        // stopped changing and no flying money may be in the way.
        Expect(*driver, "the money to come to rest on the counter", [last = std::string()]() mutable {
            const auto figures = Sight::TextsWithin(World::FindAll<MoneyHUD>().at(0)->GetObject());
            const std::string figure = figures.empty() ? "" : figures[0].text;
            return figure.find("10.00") != std::string::npos && std::exchange(last, figure) == figure &&
                   std::ranges::none_of(World::FindAll<CurrencyParticle>(), &CurrencyParticle::IsUsed);
        });
    }

    // Returns once the shop button is on the screen, so the caller can send input at once. A
    // second call replaces the earlier process, which is killed if it still runs.
    void Launch() {
        game.emplace(std::vector<std::string>{ORVANSTEAD_PROGRAM, "--size", Format("{0}x{1}", WIDTH, HEIGHT)});
        Await("the hotel", [this] { return Shows(shopButton); });
    }

    int Close() {
        desktop->CloseWindows();
        Await("the game to end", [this] { return game->HasEnded(); });
        return game->Wait();
    }

    bool Shows(const Landmark& landmark) const { return landmark.IsOn(desktop->Screenshot()); }

    /// `nudge` is done again each time round: what a player would repeat until it works.
    void Await(const std::string& what, const std::function<bool()>& isMet, const std::string& nudge = {}) {
        for (const auto end = std::chrono::steady_clock::now() + PATIENCE; !isMet();) {
            // The condition is asked again after the game is found to have ended, because it may
            // have come true just before the end, or may be the end itself.
            if (std::chrono::steady_clock::now() > end || (game->HasEnded() && !isMet())) Fail(what);
            if (!nudge.empty()) desktop->Do(nudge);
            // A nudge gets half a second to show its effect before it is repeated. Mere watching
            // looks more often.
            std::this_thread::sleep_for(nudge.empty() ? 50ms : 500ms);
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        const std::string path = testing::TempDir() + "orvanstead-window.png";
        throw Failure("waited in vain for " + what + (desktop->Screenshot().SavePng(path) ? "; see " + path : ""));
    }

    /// Chance decides between card and cash, and on a change of one to four dollars. Since a wrong amount costs
    /// nothing, this tries them all; the game takes the clicks in order, however far it lags.
    void TryEveryAmount() {
        // Types 10 and confirms, in case the guest pays by card.
        for (const char* key : {"_btnNum1", "_btnNum0", "_btnOK"}) desktop->Do(Click(cardKeys.at(key)));
        // Each round starts from whole quarters and tries 25 amounts a cent apart, so the rounds
        // join without a gap from 1.00 to 4.24. A change of 2.37 is met in the round of nine
        // quarters, 2.25, at the thirteenth OK after twelve cents. Money in the save ends the
        // search early.
        for (int quarters = 4; quarters <= 16 && SavedMoney() == Money(); ++quarters) {
            std::string clicks = Click(cashKeys.at("_btnReset"));
            for (int i = 0; i < quarters; ++i) clicks += Click(cashKeys.at("_btnCent25"));
            for (int i = 0; i < 25; ++i) clicks += Click(cashKeys.at("_btnOK")) + Click(cashKeys.at("_btnCent1"));
            desktop->Do(clicks);
        }
    }

    Landmark shopButton, litActionButton, room101, cashier, tenDollars;
    Vec2 offer{0};
    Keys cardKeys, cashKeys;
    // Members are destroyed in reverse order, so the game is gone before the desktop it draws on.
    std::optional<Testing::VirtualDesktop> desktop;
    std::optional<Testing::ChildProcess> game;
};

TEST_F(LongWindow, KeysAndMouseCheckAGuestInAndTheMoneyIsThereAtTheNextStart) {
    Launch();
    // The sum must not be visible yet, or seeing it after the second start would prove nothing.
    ASSERT_FALSE(Shows(tenDollars));

    // The desk is straight ahead. It is too low for a level gaze, so the button lights only if both walk and look work.
    // A drag that begins on the desk uses it at once.
    desktop->Do("mousemove 320 60 keydown w");
    // The drag may already open the list of rooms, which hides the lit button, so either picture
    // ends the wait.
    Await(
        "the desk to come within reach", [this] { return Shows(litActionButton) || Shows(room101); },
        "mousemove 320 60 mousedown 1 mousemove 320 80 sleep 0.2 mousemove 320 200 sleep 0.2 mouseup 1");
    desktop->Do("keyup w");

    Await(
        "the list of rooms", [this] { return Shows(room101); }, Click(Vec2(WIDTH, HEIGHT) / 2.F));
    Await(
        "the room to be taken", [this] { return !Shows(room101); }, Click(room101.centre));
    Await(
        "the cashier", [this] { return Shows(cashier); }, Click(offer));
    TryEveryAmount();
    Await("the money", [] { return SavedMoney() > Money(); });
    EXPECT_EQ(Close(), 0);
    // Read after the program has ended, so this is what the next start will find.
    EXPECT_EQ(SavedMoney(), Usd(10));

    Launch();
    Await("the money on the counter", [this] { return Shows(tenDollars); });
    EXPECT_EQ(Close(), 0);
}

}
}
