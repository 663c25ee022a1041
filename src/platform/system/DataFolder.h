#pragma once

#include <string>
#include <string_view>

/// The application's private data folder, `$XDG_DATA_HOME/orvanstead`. It is made when first asked for.
namespace Platform::DataFolder {

/// Without a closing slash.
std::string Path();
std::string Path(std::string_view fileName);

}
