#pragma once

namespace Orvanstead {

/// How a piece of trash looks once it is cleaned.
enum class ETrashType {
    /// It is gone.
    Removable,
    /// It stays, and its animator's "IsDirty" goes off.
    CleanAnimation,
    /// A stain, cleaned with the brush.
    Wipeable,
    /// Furniture that goes back to its place.
    CleanMovable,
};

}
