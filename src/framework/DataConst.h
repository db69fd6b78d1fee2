#pragma once
// Constants of the design data and the two server addresses of the build.
namespace tqv {

struct DataConst {
    // The land tile row used when none is chosen.
    static constexpr int LandTileDataRandomDefaultId = 478;
    static constexpr int MinGoldForGacha = 20;
    static constexpr int GoldWinAmount = 30;
    static constexpr int GoldLoseAmount = 10;
    // Folder of the plain table files beside the project.
    static constexpr const char* DataPath = "../../ServerData/";
    static constexpr const char* TestServer = "http://127.0.0.1:8471/";
    static constexpr const char* LocalServer = "http://127.0.0.1:8470/";
};

}  // namespace tqv
