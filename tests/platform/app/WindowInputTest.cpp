// The window's event pump, end to end: SDL events as the system would deliver them, through
// Window::pollEvents and Application::handlePlatformInput into the interface, on the demo
// scene in an offscreen window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/content/FileContent.h"
#include "platform/render/RenderKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiRect.h"

namespace {

// Drives the demo scene's button, slider and key actions with events pushed on SDL's own queue.
// SetUp opens an offscreen session on the application's world, loads the scene and finds the two
// controls. A test then pushes events with the helpers, which only queue them, and calls step() to
// have them polled, handled and followed by a drawn frame. Positions are read from the current
// layout just before use, so clicks follow the interface when the window changes size.
class WindowInput : public testing::Test {
protected:
    void SetUp() override {
        app.world().addContentSource(content);
        session = rendertest::openOffscreen(app.world());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null session, button or slider.
        ASSERT_TRUE(session);
        std::string error;
        ASSERT_TRUE(app.world().loadSceneNow("Demo", &error)) << error;
        mw::SceneObject* hop = app.world().find("HUD/HopButton");
        mw::SceneObject* volume = app.world().find("HUD/Panel/VolumeSlider");
        ASSERT_TRUE(hop && hop->getComponent<mw::Button>()) << "the demo's button is not at HUD/HopButton";
        ASSERT_TRUE(volume && volume->getComponent<mw::Slider>()) << "the demo's slider is not at HUD/Panel/VolumeSlider";
        button = hop->getComponent<mw::Button>();
        slider = volume->getComponent<mw::Slider>();
        // One whole frame goes by before a test asks where an element is or sends it input.
        step();
    }

    // One frame as the main loop runs it.
    void step() {
        // Input goes in before the world's frame, so whatever was pushed before step() has taken
        // effect by the time it returns.
        app.handlePlatformInput(session->window().pollEvents());
        app.world().frame(1.0 / 60);
        session->renderer().render(app.world());
        session->present();
    }

    static mw::PixelRect areaOf(const mw::Component& element) {
        // The element's object must have a UiRect: the pointer is followed unchecked.
        return mw::screenRect(*element.object().getComponent<mw::UiRect>());
    }
    // The centre of an element, in drawable pixels from the bottom left.
    static mw::Vec2 centreOf(const mw::Component& element) {
        const mw::PixelRect r = areaOf(element);
        return (r.min + r.max) * 0.5f;
    }

    // SDL speaks window coordinates from the top left; the offscreen window has as many
    // drawable pixels as window points.
    void pushMouse(Uint32 type, mw::Vec2 pixel) {
        SDL_Event e{};
        e.type = type;
        // Flips the rows: in a window 720 high, pixel row 0 becomes SDL row 719 and row 100
        // becomes 619. The casts drop fractions, so a position can shift by almost a pixel.
        const int x = static_cast<int>(pixel.x), y = session->window().drawableHeight() - 1 - static_cast<int>(pixel.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            // Motion is sent with the left button held, which makes it a drag.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on error. A
        // failure here leaves only this helper; the test itself goes on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    void pushKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        // The modifier travels in the event alone; SDL's own keyboard state, as SDL_GetModState
        // reports it, is not changed.
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    void pushWindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // Members are destroyed in reverse order, so the session goes before the application whose
    // world it draws, and the content source outlives both.
    mw::FileContent content{MW_SOURCE_DIR "/content"};
    mw::Application app;
    std::unique_ptr<mw::WindowedSession> session;
    mw::Button* button = nullptr;
    mw::Slider* slider = nullptr;
};

TEST_F(WindowInput, AMouseClickOnTheButtonReachesItsHandler) {
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    const mw::Vec2 centre = centreOf(*button);
    pushMouse(SDL_MOUSEBUTTONDOWN, centre);
    pushMouse(SDL_MOUSEBUTTONUP, centre);
    step();
    EXPECT_EQ(clicks, 1);

    // Just past its left edge the pointer is over the scene, not the button.
    const mw::Vec2 outside(areaOf(*button).min.x - 3, centre.y);
    pushMouse(SDL_MOUSEBUTTONDOWN, outside);
    pushMouse(SDL_MOUSEBUTTONUP, outside);
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, DraggingTheSliderChangesItsValueAndTellsItsListeners) {
    std::vector<float> heard;
    slider->onValueChanged.addListener([&heard](float v) { heard.push_back(v); });
    const mw::PixelRect area = areaOf(*slider);
    const float y = (area.min.y + area.max.y) / 2;
    // Turns a share of the slider's width into a point at mid height: on an area from 100 to 300,
    // a share of 0.2 gives x = 140.
    auto across = [&](float share) { return mw::Vec2(area.min.x + share * area.width(), y); };

    pushMouse(SDL_MOUSEBUTTONDOWN, across(0.2f));
    step();
    pushMouse(SDL_MOUSEMOTION, across(0.5f));
    step();
    // The move and the release share a frame and a position, so together they must tell the
    // listeners once, making three calls in all.
    pushMouse(SDL_MOUSEMOTION, across(0.9f));
    pushMouse(SDL_MOUSEBUTTONUP, across(0.9f));
    step();

    // One pixel as a share of the width: 0.005 on a slider 200 wide. Mouse positions are whole
    // pixels, so the value can only be that close to the share asked for.
    const float pixel = 1 / area.width();
    EXPECT_NEAR(slider->value(), 0.9f, 2 * pixel);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[0], 0.2f, 2 * pixel);
    EXPECT_NEAR(heard[1], 0.5f, 2 * pixel);
    EXPECT_EQ(heard[2], slider->value());
}

TEST_F(WindowInput, EscapePressesPauseAndLosingFocusIsReported) {
    int pauses = 0, focusLosses = 0;
    app.actions().on("pause", [&pauses](const mw::InputAction&) {
        ++pauses;
        return true;
    });
    app.actions().on("focusLost", [&focusLosses](const mw::InputAction&) {
        ++focusLosses;
        return true;
    });
    pushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    step();
    EXPECT_EQ(pauses, 1);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    step();
    EXPECT_EQ(focusLosses, 1);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    step();
    // Pauses are counted again only here, so this covers both focus events: neither may press
    // pause.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(focusLosses, 1);
}

TEST_F(WindowInput, F11AndAltEnterToggleFullScreenAndGoNoFurther) {
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    ASSERT_FALSE(session->window().fullscreen());
    pushKey(SDLK_F11, SDL_SCANCODE_F11);
    step();
    EXPECT_TRUE(session->window().fullscreen());
    // Enter alone clicks the selected button; with Alt it only toggles full screen.
    pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    step();
    EXPECT_FALSE(session->window().fullscreen());
    EXPECT_EQ(clicks, 0);
    // Shows that a button was selected all along, so the zero clicks above were due to Alt.
    pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, AResizeLaysTheInterfaceOutForTheNewSize) {
    // Finds the window through the OpenGL context current on this thread; it is null if there is
    // none.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 640, 360);
    step();
    EXPECT_EQ(app.world().screenWidth(), 640);
    EXPECT_EQ(app.world().screenHeight(), 360);
    // 640 by 360 is half of 1280 by 720 in both directions, hence 0.5.
    EXPECT_FLOAT_EQ(button->object().getComponent<mw::UiRect>()->scale(), 0.5f);

    // The click lands where the button now is.
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    pushMouse(SDL_MOUSEBUTTONDOWN, centreOf(*button));
    pushMouse(SDL_MOUSEBUTTONUP, centreOf(*button));
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, ClosingTheWindowEndsTheRun) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // step() is a single frame with no loop to leave, so the test looks for the request in the
    // world.
    step();
    EXPECT_TRUE(app.world().quitRequested());
}

} // namespace
