#pragma once
// Size of the screen in pixels. The window sets it when it opens or is resized; headless runs keep
// the default size.
namespace platform {

class Screen {
public:
    static int Width() { return State().width; }
    static int Height() { return State().height; }
    static void SetSize(int width, int height) { State() = {width, height}; }

private:
    struct Size {
        int width = 1920;
        int height = 1080;
    };
    static Size& State() {
        static Size size;
        return size;
    }
};

}  // namespace platform
