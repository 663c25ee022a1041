#include "platform/render/Texture.h"

namespace Platform {

Texture::Texture(Bitmap pixels, Platform::Sampling sampling) : _pixels(std::move(pixels)), _sampling(sampling) {}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels, Platform::Sampling sampling) {
    return std::shared_ptr<Texture>(new Texture(std::move(pixels), sampling));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = Create({1, 1, Pixel::From(Color::White())});
    return white;
}

Bitmap& Texture::Edit() {
    ++_revision;
    return _pixels;
}

}
