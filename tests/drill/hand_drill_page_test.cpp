#include "drill/hand_drill_page.h"

#include "model/random.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class HandDrillPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        initGameState(gs);
        startupDefaults(gs, rs);
        seedRandom(11);
    }
    std::unique_ptr<HandDrillView> makeView() {
        auto view = std::make_unique<HandDrillView>(
            gs, rs, [](int lo, int hi) { return randRange(lo, hi); });
        view->resize(420, 480);
        view->show();
        return view;
    }
    GameState gs;
    RunState rs;
};

TEST_F(HandDrillPageTest, RendersScratch) {
    auto view = makeView();
    view->grab().save("/tmp/drill/page.png");
}

} // namespace
