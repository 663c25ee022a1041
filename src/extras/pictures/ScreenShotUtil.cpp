/*
 * Checks the arguments one by one, takes a picture from the camera's target texture or from a
 * fresh render, resamples small ones and writes the result as a PNG. A failed check logs an error
 * and ends the save.
 */
#include "extras/pictures/ScreenShotUtil.h"

#include "extras/pictures/TextureScaleUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/system/Files.h"

namespace Quillfern::inline Util::ScreenShotUtil {
namespace {

constexpr int SMOOTHED_BELOW = 1024;

void Report(std::string_view fault) { Log::Error(Format("[ScreenShotUtil.SaveScene] {0}", fault)); }

}

void SaveScene(std::string folder, std::string fileName, const Ref<Camera>& camera, int outputSize) {
    if (folder.empty()) return Report("폴더 경로가 정상적이지 않습니다.");
    Files::CreateFolder(folder);
    // One trailing slash goes, since the path is joined with its own further down.
    if (folder.ends_with('/')) folder.pop_back();
    if (fileName.empty()) return Report("파일 이름이 지정되지 않았습니다.");
    if (fileName.find(".png") == std::string::npos) fileName += ".png";
    if (!camera) return Report("카메라가 지정되지 않았습니다.");
    if (outputSize <= 0) return Report("outputSize 가 정상적이지 않습니다.");

    const auto& target = camera->TargetTexture();
    // A target texture is cropped from (0, 0) rather than rendered again.
    const auto picture = Texture::Create(target ? target->Pixels().Crop(0, 0, outputSize, outputSize)
                                                : Graphics::Render(camera->ViewFor(Vec2(outputSize))));
    // Even where the size stays the same this blends neighbours, because the bilinear step is
    // (size - 1) / size.
    if (outputSize < SMOOTHED_BELOW) TextureScaleUtil::ChangeScale(picture, outputSize, outputSize);

    const std::string path = folder + "/" + fileName;
    Files::Replace(path, picture->Pixels().EncodePng());
    Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
}

}
