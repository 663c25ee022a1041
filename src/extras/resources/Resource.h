#pragma once

#include "foundation/Namespaces.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline Util {

/// How one kind of asset is loaded by its resource path. `Load` gives a false handle when there is none.
template <class T>
struct Resource;

template <>
struct Resource<Sprite> {
    static constexpr const char* NAME = "Sprite";
    static Sprite Load(std::string_view path) { return Sprite::Load(path); }
    static void Unload(const Sprite& sprite) { sprite.Unload(); }
};

template <>
struct Resource<Ref<AudioClip>> {
    static constexpr const char* NAME = "AudioClip";
    static Ref<AudioClip> Load(std::string_view path) { return AudioClip::Load(path); }
    static void Unload(const Ref<AudioClip>& clip) { clip->UnloadAudioData(); }
};

/// A template is code, so it cannot be unloaded.
template <class T>
struct Resource<Template<T>> {
    static constexpr const char* NAME = "Template";
    static Template<T> Load(std::string_view path) { return Templates::Find(path); }
};

}
