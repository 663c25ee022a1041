#pragma once

#include <string_view>

#include "foundation/Namespaces.h"

namespace Orvanstead {

/// Every sound of the game, each with its own volume, pitch and vibration. A caller's volume and pitch multiply those.
class AudioUtil {
public:
    enum class ESFXType {
        Unknown,
        RoomNumber_Success,
        Paying_Success,
        Cleaning_Success,
        Cashier_Button_Click1,
        Cashier_Button_Click2,
        Cash_Coin_Button,
        Cash_Paper_Button1,
        Cash_Paper_Button2,
        Cash_Paper_Button3,
        Computer_Button_Click,
        LevelUp,
        Trash_Woosh,
        Trash_BedDrawer,
        Trash_Removable,
        Upgrade_Room_Price,
        Click_Button_Buy,
        Click_Button_Select,
        Trash_Bed,
        Wrong_Input,
        Expand_Room1,
        Expand_Room2,
        Upgrade_Room_Level,
        Trash_Toilet_Chair,
        Trash_Curtain,
        Trash_MovingFurniture1,
        Trash_MovingFurniture2,
        Cleaning_Wipe,
        Cleaning_Blower,
        Cleaning_Sweep,
        Door_Open,
        New_Day,
        Day_Summary,
        OnBoarding_Pop,
        OnBoarding_Done,
        VendingMachine,
        PickUp,
        Voice_male_Hello,
        Voice_male_Hello1,
        Voice_male_Hello2,
        Voice_Female_Hello,
        Voice_Female_Hello1,
        Voice_Female_Hello2,
        Voice_Female_NiceRoom,
        Voice_Female_BadRoom,
        Voice_male_NiceRoom,
        Voice_male_BadRoom,
    };

    enum class EBGMType { BGM_Hotel_W, BGM_Hotel };

    struct PlayInfo {
        float Volume = 1;
        float Pitch = 1;
    };

    static constexpr std::string_view SOUND_SAVED_PATH = "Sounds/";

    /// Vibrates even when the sound is muted or does not start.
    static void PlaySFX(ESFXType sfxType, float volume = 1, float pitch = 1, bool loop = false);
    /// Stops the latest looping play of that effect.
    static void StopSFX(ESFXType sfxType);

    static void PlayBGM(EBGMType bgmType, float volume = 0.5f, float pitch = 1, bool loop = true, float delay = 0,
                        bool force = false);
    static void StopAllBGM();
};

}
