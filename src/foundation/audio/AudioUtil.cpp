/*
 * Turns an effect or music type into a resource path, volume, pitch and optional vibration through
 * two constant tables, and hands the sound to AudioManager. Looping effects are also remembered by
 * type, so that StopSFX can find their play later; one-shot effects are not, and StopSFX does not
 * reach them. Music needs no such record, since the manager has a single music source to stop.
 */
#include "foundation/audio/AudioUtil.h"

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/audio/AudioManager.h"
#include "foundation/audio/HapticUtil.h"
#include "platform/core/Format.h"

namespace Orvanstead {
namespace {

using enum AudioUtil::ESFXType;
using enum AudioUtil::EBGMType;
using enum HapticPreset;

// One table row. Rows are found by type, so their order does not have to follow the enum, and the
// first of two rows with the same type wins.
template <class Type>
struct Sound {
    Type type;
    std::string_view name;
    AudioUtil::PlayInfo playInfo;
    std::optional<HapticPreset> vibration;
};

// The name is the last part of the resource path, so it has to match the asset. A new effect type
// needs a row here; without one it falls back to the name Unknown, a volume and pitch of 1, and no
// vibration.
constexpr Sound<AudioUtil::ESFXType> EFFECTS[] = {
    {Unknown, "Unknown", {1, 1}},
    {RoomNumber_Success, "RoomNumber_Success", {0.5f, 1}, MediumImpact},
    {Paying_Success, "Paying_Success", {0.4f, 1}, MediumImpact},
    {Cleaning_Success, "Cleaning_Success", {1, 1}, MediumImpact},
    {Cashier_Button_Click1, "Cashier_Button_Click1", {0.9f, 1}, LightImpact},
    {Cashier_Button_Click2, "Cashier_Button_Click2", {0.9f, 1}, LightImpact},
    {Cash_Coin_Button, "Cash_Coin_Button", {1, 1}, LightImpact},
    {Cash_Paper_Button1, "Cash_Paper_Button1", {0.5f, 1}, LightImpact},
    {Cash_Paper_Button2, "Cash_Paper_Button2", {0.5f, 1}, LightImpact},
    {Cash_Paper_Button3, "Cash_Paper_Button3", {0.5f, 1}, LightImpact},
    {Computer_Button_Click, "Computer_Button_Click", {1, 1}, LightImpact},
    {LevelUp, "LevelUp", {1, 1}, MediumImpact},
    {Trash_Woosh, "Trash_Woosh", {0.7f, 1}, MediumImpact},
    {Trash_BedDrawer, "Trash_BedDrawer", {0.9f, 1}, MediumImpact},
    {Trash_Removable, "Trash_Removable", {0.8f, 1}, MediumImpact},
    {Upgrade_Room_Price, "Upgrade_Room_Price", {0.7f, 1}, MediumImpact},
    {Click_Button_Buy, "Click_Button_Buy", {0.85f, 1}, LightImpact},
    {Click_Button_Select, "Click_Button_Select", {1, 1}, LightImpact},
    {Trash_Bed, "Trash_Bed", {0.9f, 1}, MediumImpact},
    {Wrong_Input, "Wrong_Input", {0.5f, 1}},
    {Expand_Room1, "Expand_Room1", {0.5f, 1}},
    {Expand_Room2, "Expand_Room2", {0.4f, 1}},
    {Upgrade_Room_Level, "Upgrade_Room_Level", {1, 1}},
    {Trash_Toilet_Chair, "Trash_Toilet_Chair", {0.8f, 1}, MediumImpact},
    {Trash_Curtain, "Trash_Curtain", {0.6f, 1}, MediumImpact},
    {Trash_MovingFurniture1, "Trash_MovingFurniture1", {0.95f, 1}, MediumImpact},
    {Trash_MovingFurniture2, "Trash_MovingFurniture2", {0.95f, 1}, MediumImpact},
    {Cleaning_Wipe, "Cleaning_Wipe", {0.2f, 1}},
    {Cleaning_Blower, "Cleaning_Blower", {0.45f, 1}},
    {Cleaning_Sweep, "Cleaning_Sweep", {0.3f, 1}},
    {Door_Open, "Door_Open", {0.8f, 1}},
    {New_Day, "New_Day", {0.85f, 1}},
    {Day_Summary, "Day_Summary", {0.7f, 1}},
    {OnBoarding_Pop, "OnBoarding_Pop", {1, 1}, MediumImpact},
    {OnBoarding_Done, "OnBoarding_Done", {0.9f, 1}, MediumImpact},
    {VendingMachine, "VendingMachine", {1, 1}},
    {PickUp, "PickUp", {1, 1}, LightImpact},
    {Voice_male_Hello, "Voice_male_Hello", {0.55f, 1}},
    {Voice_male_Hello1, "Voice_male_Hello1", {0.9f, 1}},
    {Voice_male_Hello2, "Voice_male_Hello2", {0.4f, 1}},
    {Voice_Female_Hello, "Voice_Female_Hello", {0.55f, 1}},
    {Voice_Female_Hello1, "Voice_Female_Hello1", {0.55f, 0.8f}},
    {Voice_Female_Hello2, "Voice_Female_Hello2", {0.55f, 0.6f}},
    {Voice_Female_NiceRoom, "Voice_Female_NiceRoom", {0.6f, 1}},
    {Voice_Female_BadRoom, "Voice_Female_BadRoom", {0.5f, 1}},
    {Voice_male_NiceRoom, "Voice_male_NiceRoom", {0.6f, 0.3f}},
    {Voice_male_BadRoom, "Voice_male_BadRoom", {0.5f, 0.3f}},
};

// These names are looked up one level deeper than the effects: BGM_Hotel becomes
// Sounds/BGM/BGM_Hotel.
constexpr Sound<AudioUtil::EBGMType> MUSIC[] = {
    {BGM_Hotel_W, "BGM_Hotel_W", {0.2f, 1}},
    {BGM_Hotel, "BGM_Hotel", {0.6f, 1}},
};

// One slot for each type: a newer looping play takes the place of the record before it.
std::map<AudioUtil::ESFXType, AudioPlayInfo> loopingPlays;

/// A value outside the table has no clip, which the audio manager reports.
template <class Type, std::size_t COUNT>
Sound<Type> Find(const Sound<Type> (&table)[COUNT], Type type) {
    const auto found = std::ranges::find(table, type, &Sound<Type>::type);
    return found != std::end(table) ? *found : Sound<Type>{type, "Unknown"};
}

}

// RoomNumber_Success at a caller's volume of 0.5 asks for Sounds/RoomNumber_Success and plays at
// 0.5 * 0.5 = 0.25.
void AudioUtil::PlaySFX(ESFXType sfxType, float volume, float pitch, bool loop) {
    const auto effect = Find(EFFECTS, sfxType);
    const AudioPlayInfo play =
        AudioManager::PlaySFX(Format("{0}{1}", SOUND_SAVED_PATH, effect.name), effect.playInfo.Volume * volume,
                              effect.playInfo.Pitch * pitch, loop);
    if (loop) loopingPlays[sfxType] = play;
    if (effect.vibration) HapticUtil::Haptic(*effect.vibration);
}

void AudioUtil::StopSFX(ESFXType sfxType) {
    // Extracting removes the record but keeps it alive for the call, and gives an empty handle
    // when the type has none. A play that has ended, or whose source went on to another clip, is
    // left alone by Stop.
    if (const auto play = loopingPlays.extract(sfxType)) AudioManager::StopAudio_PlayInfo(play.mapped());
}

// With the default volume of 0.5, BGM_Hotel plays at 0.6 * 0.5 = 0.3.
void AudioUtil::PlayBGM(EBGMType bgmType, float volume, float pitch, bool loop, float delay, bool force) {
    const auto music = Find(MUSIC, bgmType);
    AudioManager::PlayBGM(Format("{0}BGM/{1}", SOUND_SAVED_PATH, music.name), music.playInfo.Volume * volume,
                          music.playInfo.Pitch * pitch, loop, delay, force);
}

void AudioUtil::StopAllBGM() { AudioManager::StopBGMList(); }

}
