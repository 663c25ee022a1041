#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace Platform {

class Mesh;

/// The margins of a sprite that keep their size when it is stretched, in the units of its size.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// How a model sits for its picture.
struct Portrait {
    /// Euler angles of the camera. The default looks along +z, at a model's -z side.
    Vec3 view{20, -30, 0};
    /// At 1 the model just fits.
    float zoom = 1;
    int width = 256;
    int height = 256;
};

/// A handle to a picture whose pixels are made when they are first asked for, so never in a
/// headless run. Cheap to copy; false when it is none.
class Sprite {
public:
    Sprite() = default;

    /// The sprite registered under `path`, or else the asset: "Icons/Back" is icons/Back.svg (or .png).
    /// None when there is neither.
    static Sprite Load(std::string_view path);
    static void Register(std::string path, Sprite sprite);
    /// All that have been registered or loaded so far.
    static std::vector<Sprite> Registered();
    /// Frees the pixels of every sprite known by a path that nobody holds. They are made again when next asked for.
    static void UnloadUnused();
    void Unload() const;

    /// Drawn by code. The bitmap may be finer than `size`.
    static Sprite Painted(Vec2 size, std::function<Bitmap()> paint, SpriteBorder border = {}, Sampling sampling = {});
    static Sprite FromSvg(std::string svg, SpriteBorder border = {});
    /// A model's picture on a transparent ground.
    static Sprite FromModel(const Mesh& model, Portrait portrait = {});
    static Sprite FromTexture(std::shared_ptr<Platform::Texture> texture, SpriteBorder border = {});
    /// A white spot that fades toward its rim.
    static Sprite SoftDot();
    /// A white four-pointed glint.
    static Sprite Glint();

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The path it was loaded or registered by, if any.
    const std::string& Path() const;
    /// The natural size in canvas units. Asking a file's size decodes it.
    Vec2 Size() const;
    SpriteBorder Border() const;
    /// The sprite fills the whole texture. Plain white for none.
    const std::shared_ptr<Platform::Texture>& Texture() const;

private:
    struct Source;
    explicit Sprite(Source source);

    std::shared_ptr<Source> _source;
};

}
