#pragma once

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace wolf::test {

// A window test that uses the window's controls, found by their names, as
// the user does: a disabled or hidden control does nothing.
class WindowTest : public ::testing::Test {
protected:
    // The window whose controls `control` finds when no other is named.
    virtual QWidget* windowUnderTest() = 0;

    template <typename T> T* control(const char* name, QWidget* window = nullptr)
    {
        T* found = (window != nullptr ? window : windowUnderTest())->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name, QWidget* window = nullptr) { control<QToolButton>(name, window)->click(); }
    // The item `caption` of the menu `menu`, as a click on it.
    void chooseMenuItem(const char* menu, const QString& caption)
    {
        for (QAction* action : control<QMenu>(menu)->actions()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << caption.toStdString() << " is not in " << menu;
    }
    // Item `index` of the drop-down list `name`, as the user picks it.
    void chooseItem(const char* name, int index)
    {
        auto* box = control<QComboBox>(name);
        if (box->isEnabled() && box->isVisibleTo(windowUnderTest())) {
            box->setCurrentIndex(index);
            emit box->activated(index);
        }
    }
};

} // namespace wolf::test
