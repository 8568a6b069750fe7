#include "controls/dialogs/form_parts.h"

#include "controls/panels/qv_panel.h"

#include <QLabel>

QV_Panel *addPanel(QWidget &parent, const char *name, QBoxLayout::Direction direction, int borderWidth)
{
    auto *panel = new QV_Panel;
    panel->setObjectName(name);
    panel->setBevelOuter(bvNone);
    panel->setBorderWidth(borderWidth);
    gui::setTightLayout(*panel, direction);
    parent.layout()->addWidget(panel);
    return panel;
}

QV_Panel *addRule(QWidget &parent, const char *name)
{
    QV_Panel *rule = addPanel(parent, name, QBoxLayout::LeftToRight);
    rule->setBevelOuter(bvLowered);
    rule->setFixedHeight(2);
    return rule;
}

QLabel *addLabel(QWidget &parent, const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    parent.layout()->addWidget(label);
    return label;
}
