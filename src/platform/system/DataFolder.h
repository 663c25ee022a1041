#pragma once

#include <string>
#include <string_view>

/// The application's private data folder, `$XDG_DATA_HOME/orvanstead`. It is made when first asked for.
namespace Platform::DataFolder {

/// Without a closing slash.
std::string Path();
std::string Path(std::string_view fileName);

/// For a wipe: from now on `Files::Replace` passes over every file in the folder, on whichever thread.
void Seal();
bool IsSealed(std::string_view path);

}
