#pragma once

#include "platform/gui/color.h"
#include "platform/gui/control.h"

#include <QCheckBox>

/// A check box whose caption stands on the parent's background, in a colour of its own.
class QV_check_box : public gui::Control<QCheckBox> {
    Q_OBJECT

public:
    explicit QV_check_box(QWidget *parent = nullptr);

    /// For every change of the check, also one made by code.
    platform::Event<QWidget *> OnClick;

    void setFontColor(TColor color);
};
