/*
 * Names the asset groups by constant text, which has to match the label of the assets, since
 * AssetManager passes a label on to the loader unchanged.
 */
#pragma once
// Labels of the asset groups.
namespace tqv {

struct AssetKey {
    static constexpr const char* BuiltInKey = "BuiltIn";
    static constexpr const char* DownloadKey = "Download";
    static constexpr const char* DataKey = "Data";
    static constexpr const char* TemplateKey = "Template";
    static constexpr const char* MaterialKey = "Material";
    static constexpr const char* ImageKey = "Image";
    static constexpr const char* SkeletonKey = "Skeleton";
    static constexpr const char* GameEventKey = "GameEvent";
    static constexpr const char* IngameRes = "IngameRes";
};

}  // namespace tqv
