#pragma once
// The build's settings assets as loaded with "BuiltIn": the build setting and the build-type
// setting it selects. None (logged by the asset manager) while "BuiltIn" is not loaded.
namespace tqv {

class BuildSettingSO;
class BuildTypeSettingSO;

class BuildSettings {
public:
    static constexpr const char* kBuildSettingName = "BuildSetting";

    static BuildSettingSO* Build();
    static BuildTypeSettingSO* BuildType();
};

}  // namespace tqv
