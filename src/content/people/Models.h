#pragma once

#include "content/models/Materials.h"
#include "content/people/Anatomy.h"
#include "content/people/Look.h"

namespace Orvanstead::Content {

/// By the distance from the eye.
enum class Detail { Near, Middle, Far };

/// A person being painted.
struct Sitter {
    MeshBuilder& b;
    const Look& look;
    Detail detail;

    bool IsNear() const { return detail == Detail::Near; }
    bool IsFar() const { return detail == Detail::Far; }
    int Sides(int near, int middle) const { return IsNear() ? near : IsFar() ? middle * 4 / 5 : middle; }
};

/// For skin and hair, which would turn grey at the desk, where the light comes from behind the guest.
inline Paint Lit(const Paint& paint) { return Paint::Glow(paint, 0.4F); }

/// All of the others, on the joints of `Anatomy`.
void PaintPerson(const Sitter& sitter);

void PaintHead(const Sitter& sitter);
void PaintHair(const Sitter& sitter);
void PaintHat(const Sitter& sitter);
void PaintTrunk(const Sitter& sitter);
void PaintLuggage(const Sitter& sitter);

}
