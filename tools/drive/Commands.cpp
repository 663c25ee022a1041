/*
 * Turns one line into calls on the driver and a JSON answer. The first word picks a handler from a
 * table; the handler takes its arguments from the shared `Call`, acts, and may add fields to an
 * answer that starts out as ok. Handlers report trouble by throwing, and the single catch in
 * `RunCommand` replaces the whole answer with the refusal, so fields set before the throw are
 * lost.
 */
#include "drive/Commands.h"

#include <cmath>
#include <map>

#include "drive/Aiming.h"
#include "drive/Arguments.h"
#include "drive/Walking.h"
#include "drive/autoplay/Autoplayer.h"
#include "platform/core/Format.h"
#include "platform/render/Graphics.h"
#include "platform/system/Application.h"

namespace Orvanstead::Drive {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    Arguments arguments;
    Json answer = Json::Object({{"ok", true}});

    /// The line's last argument. A line that goes on is refused before anything is done.
    template <class T>
    T Last(T (Arguments::*take)()) {
        T value = (arguments.*take)();
        arguments.ExpectEnd();
        return value;
    }
};

void Until(Call& call) {
    // Taken in a statement of its own, because C++ does not fix the order in which the arguments
    // of one call are evaluated, and the limit has to leave the line before the text. `until 5 Day
    // 2` waits up to 5 seconds for a label that contains "Day 2".
    const double limit = call.arguments.Number();
    call.driver.WaitForText(limit, call.arguments.Text());
}

// The driver's method is a template argument, so that each instance is a plain function that fits
// the pointer type of the table.
template <void (Driver::*PLACE)(int, Vec2)>
void PlaceFinger(Call& call) {
    const int finger = call.arguments.Count();
    (call.driver.*PLACE)(finger, call.Last(&Arguments::Point));
}

// The text may be missing: `Rest` then gives an empty string, which every control's text contains,
// so the name alone decides.
void Press(Call& call) {
    const std::string name = call.arguments.Word();
    call.driver.Press(name, call.arguments.Rest());
}

Json Describe(const Sight::Shown& shown) { return Json::Object({{"name", shown.name}, {"text", shown.text}}); }

void ListTexts(Call& call) {
    Json texts = Json::Array();
    for (const Sight::Shown& label : Sight::Texts()) texts.Push(Describe(label));
    call.answer.Set("texts", texts);
}

void ListButtons(Call& call) {
    Json buttons = Json::Array();
    for (const Sight::Shown& button : Sight::Buttons()) {
        // Flipped to count from the top left, as `tap` reads its point, so a script can send these
        // numbers back as they are.
        const Vec2 point = Flipped(Sight::CentreOf(*button.object));
        Json entry = Describe(button);
        entry.Set("x", static_cast<int>(std::lround(point.x)));
        entry.Set("y", static_cast<int>(std::lround(point.y)));
        buttons.Push(entry);
    }
    call.answer.Set("buttons", buttons);
}

void Find(Call& call) {
    Json objects = Json::Array();
    for (const Ref<Object>& object : Sight::FindByClass(call.Last(&Arguments::Word))) {
        const Vec3 position = object->Position();
        objects.Push(Json::Object({{"id", object->Id()},
                                   {"name", object->Name()},
                                   {"path", object->Path()},
                                   {"pos", std::vector{position.x, position.y, position.z}}}));
    }
    call.answer.Set("objects", objects);
}

// Has to be the last take of a command, as it refuses a line that goes on after the id.
Ref<Object> TakeObject(Call& call) {
    const int id = call.Last(&Arguments::Count);
    const Ref<Object> object = Sight::FindById(id);
    if (!object) throw Failure(Format("no active object has the id {0}", id));
    return object;
}

// Takes the arguments by value: the word is taken from a copy, and the caller's line stays whole
// for the real reading. An empty line throws here already.
bool IsOneWord(Arguments arguments) {
    arguments.Word();
    return arguments.IsEmpty();
}

// The number of words picks the meaning: `aim 42` looks at the object with the id 42, `aim 1 2 3`
// at a point in the world.
void Aim(Call& call) {
    if (IsOneWord(call.arguments)) return AimAt(call.driver, TakeObject(call));

    const double x = call.arguments.Number();
    const double y = call.arguments.Number();
    AimAt(call.driver, Vec3(x, y, call.Last(&Arguments::Number)));
}

void Walk(Call& call) {
    if (IsOneWord(call.arguments)) return WalkTo(call.driver, TakeObject(call));

    const double x = call.arguments.Number();
    // The two numbers are x and z; the height is given as 0.
    WalkTo(call.driver, Vec3(x, 0, call.Last(&Arguments::Number)));
}

void Autoplay(Call& call) {
    // The tally is there only once `Play` has returned; if it throws, the answer holds the error
    // and no counts.
    const Tally tally = Autoplayer(call.driver).Play(call.Last(&Arguments::Count));
    call.answer.Set("days", tally.days);
    call.answer.Set("checkins", tally.checkins);
    call.answer.Set("cleaned", tally.cleaned);
    call.answer.Set("refills", tally.refills);
    call.answer.Set("purchases", tally.purchases);
}

void ListStats(Call& call) {
    const Driver::Stats stats = call.driver.ReadStats();
    call.answer.Set("frame", stats.frame);
    call.answer.Set("scene", stats.scene);
    call.answer.Set("objects", stats.objects);
    call.answer.Set("routines", stats.routines);
    call.answer.Set("handlers", stats.handlers);
    call.answer.Set("errors", stats.errors);
    call.answer.Set("fps", stats.fps);
    // Without drawing, the last three fields are left out of the answer rather than given as 0.
    if (!Graphics::IsDrawing()) return;
    call.answer.Set("draws", stats.draws);
    call.answer.Set("triangles", stats.triangles);
    call.answer.Set("quality", stats.quality);
}

// The keys are views of string literals, which live as long as the program. Lambdas without
// captures turn into the plain function pointers that the map holds.
const std::map<std::string_view, void (*)(Call&)> COMMANDS{
    {"step", [](Call& call) { call.driver.Step(call.Last(&Arguments::Count)); }},
    {"wait", [](Call& call) { call.driver.Wait(call.Last(&Arguments::Number)); }},
    {"until", Until},
    {"down", PlaceFinger<&Driver::Down>},
    {"move", PlaceFinger<&Driver::Move>},
    {"up", [](Call& call) { call.driver.Up(call.Last(&Arguments::Count)); }},
    {"tap", [](Call& call) { call.driver.Tap(call.Last(&Arguments::Point)); }},
    {"type", [](Call& call) { call.driver.Type(call.arguments.Text()); }},
    {"texts", ListTexts},
    {"buttons", ListButtons},
    {"press", Press},
    {"find", Find},
    {"walk", Walk},
    {"aim", Aim},
    {"use", [](Call& call) { Use(call.driver, TakeObject(call)); }},
    {"autoplay", Autoplay},
    {"shot", [](Call& call) { call.driver.Shot(call.arguments.Text()); }},
    {"stats", ListStats},
    {"pause", [](Call& call) { call.driver.Pause(); }},
    {"resume", [](Call& call) { call.driver.Resume(); }},
    {"quit", [](Call&) { Application::Quit(); }},
};

}

// The try block spans the whole function, so an empty line is answered too: `Word` throws, and the
// error reads "an argument is missing".
Json RunCommand(Driver& driver, std::string_view line) try {
    Call call{driver, Arguments(line)};
    const std::string name = call.arguments.Word();
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) throw Failure(Format("unknown command \"{0}\"", name));
    command->second(call);
    return call.answer;
} catch (const std::exception& failure) {
    return Json::Object({{"ok", false}, {"error", failure.what()}});
}

}
