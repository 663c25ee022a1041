#pragma once

#include "content/models/Materials.h"
#include "content/people/Anatomy.h"
#include "content/people/Look.h"

namespace Orvanstead::Content {

enum class Detail { Near, Far };

/// A person being painted.
struct Sitter {
    MeshBuilder& b;
    const Look& look;
    Detail detail;

    bool IsNear() const { return detail == Detail::Near; }
    int Sides(int near, int far) const { return IsNear() ? near : far; }
};

/// All of the others, on the joints of `Anatomy`.
void PaintPerson(const Sitter& sitter);

void PaintHead(const Sitter& sitter);
void PaintHair(const Sitter& sitter);
void PaintHat(const Sitter& sitter);
void PaintTrunk(const Sitter& sitter);
void PaintLuggage(const Sitter& sitter);

}
