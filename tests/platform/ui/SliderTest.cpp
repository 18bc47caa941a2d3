// Slider values: clamped, and heard by listeners only when they change.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"

namespace {

using mw::Slider;

class SliderValue : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        slider = &world.createObject("Music").addComponent<Slider>();
        // Set before the listener is added, so every test starts at 0.5 with nothing heard.
        slider->setValueWithoutNotify(0.5f);
        slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }

    mw::World world;
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderValue, SetValueClampsAndNotifiesOnlyOnChange) {
    struct Case {
        float set;
        float expected;
        bool notifies;
    };
    // Every case starts from 0.5, so setting 0.5 is silent. The value heard is the clamped one:
    // 1.5 arrives as 1 and -2 as 0. Not-a-number fails every ordinary comparison, yet it must end
    // up as 0 and be heard as a change.
    const Case cases[] = {
        {0.7f, 0.7f, true},
        {0.5f, 0.5f, false},
        {1.5f, 1, true},
        {-2, 0, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->setValueWithoutNotify(0.5f);
        heard.clear();
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        EXPECT_EQ(heard, c.notifies ? std::vector<float>{c.expected} : std::vector<float>{});
    }
}

TEST_F(SliderValue, ClampedToTheSameValueIsNoChange) {
    slider->setValue(1);
    heard.clear();
    // 3 is clamped to 1 before it is compared with the present value, so nothing has changed.
    slider->setValue(3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderValue, WithoutNotifyClampsSilently) {
    slider->setValueWithoutNotify(4);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST(SliderScene, AValueOutOfRangeFromTheSceneIsReportedAndClamped) {
    mw::registerEngineComponents();
    mw::World world;
    mw::LogCapture log;
    Slider* slider = nullptr;
    {
        mw::World::BuildScope scope(world);
        slider = &world.createObject("Volume").addComponent<Slider>();
        // The empty string means the field took the value as it was given. The range is enforced
        // separately, and both the clamped value and the single log line are checked once the
        // scope has closed.
        ASSERT_EQ(slider->type().field("value")->set(*slider, mw::FieldValue(1.25)), "");
    }
    EXPECT_FLOAT_EQ(slider->value(), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Slider on 'Volume': value must be between 0 and 1, got 1.25; using 1");
}

} // namespace
