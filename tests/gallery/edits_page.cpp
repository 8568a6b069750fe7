/*
 * Shows the edit controls in a form, one labelled row each: line, number and date edits, combos, a
 * multi-line edit and a list box. The add template creates each control, puts it in the form and
 * gives it the same colour for the active state, and the callers then set what is special to it.
 * One combo is filled with a million strings, while the list of another asks a callback for its
 * cells.
 */
#include "gallery/gallery.h"

#include "controls/edits/qv_combo.h"
#include "controls/edits/qv_combo_edit.h"
#include "controls/edits/qv_date_picker.h"
#include "controls/edits/qv_number_edit.h"

#include <QFormLayout>

namespace {

// Works for a control that has a default constructor and a set_color that takes FocusColors. The
// form takes over the control, so callers may use the returned pointer but must not delete it.
template <class Control>
Control *add(QFormLayout &form, const char *label)
{
    auto *control = new Control;
    form.addRow(label, control);
    control->set_color(FocusColors::ActvBkgr, clInfoBk);
    return control;
}

void addLineEdits(QWidget &page, QFormLayout &form)
{
    add<QV_line_edit>(form, "Line edit")->setText("Some text");
    auto *flat = add<QV_line_edit>(form, "Flat, with an image");
    flat->setText("Own border");
    flat->setCtl3D(false);
    flat->set_color(FocusColors::ActvBorder, clRed);
    flat->Button()->set_type(EBT_IMAGE);
    flat->Button()->set_images(gallery::sampleImages(page, 12));
    flat->set_show_button(true);
}

void addValueEdits(QFormLayout &form)
{
    auto *percent = add<QV_number_edit>(form, "Whole number, 0 to 100");
    percent->setMax(100);
    percent->set_value(42);

    auto *amount = add<QV_number_edit>(form, "Number with a format");
    amount->set_char_range("0123456789-,");
    amount->set_format("#,##0.00 m");
    amount->set_value(1234567.5);

    add<QV_date_picker>(form, "Date picker");
}

void addCombos(QFormLayout &form)
{
    auto *list = add<QV_combo>(form, "Drop-down list");
    list->setStyle(csDropDownList);
    list->setItems({"Alpha", "Alpine", "Beta"});
    list->setItemIndex(0);

    // All the strings are made while the page is built, from "Item 0" to "Item 999999", so this
    // loop weighs on the time the gallery needs to open.
    QStringList many;
    for (int number = 0; number < 1'000'000; ++number)
        many << "Item " + QString::number(number);
    auto *editable = add<QV_combo>(form, "A million items");
    editable->setItems(many);
    editable->setText("Typed text");

    auto *columns = add<QV_combo_edit>(form, "Combo edit");
    // Takes its height from the combo above, which therefore has to be created first.
    columns->setFixedHeight(editable->sizeHint().height());
    columns->setWantReturns(false);
    columns->set_show_button(true);
    columns->setText("Row 3");
    columns->List()->columnCount = 2;
    columns->List()->columnWidths = {0, 90};
    // Makes the text of a cell from its position: index 3 gives "Row 3" in column 0 and "Note 3"
    // in column 1. The first matches the text already set in the edit.
    columns->List()->OnGetData = [](QWidget *, int index, int column, std::string &text, TColor *) {
        text = (column == 0 ? "Row " : "Note ") + std::to_string(index);
    };
    // The list stores no rows here; it is told that there are 100 and gets their texts from
    // OnGetData.
    columns->List()->set_virtual(true);
    columns->List()->set_count(100);
}

void build(QWidget &page)
{
    // The layout belongs to the page, so the reference stays valid after this function ends.
    auto &form = *new QFormLayout(&page);
    addLineEdits(page, form);
    addValueEdits(form);
    addCombos(form);

    auto *memo = add<QV_multi_edit>(form, "Multi-line edit");
    memo->setText("First line\nSecond line");
    memo->setCtl3D(false);
    memo->setScrollBars(ssVertical);
    memo->set_show_button(true);

    auto *box = add<QV_list_box>(form, "List box");
    box->setItems({"Alpha", "Alpine", "Beta"});
    box->setItemIndex(1);
}

const gallery::Page page("edits", build);

} // namespace
