// The predicate panel's combos. An in-place combo is filled when it is entered and commits when it is left.
#include "controls/edits/qv_combo.h"
#include "engine/predicate/predicate_with_value.h"
#include "platform/core/text.h"
#include "ui/common/layouts.h"
#include "ui/editor/combo_lists.h"
#include "ui/editor/predicate_panel.h"
#include "ui/editor/type_change.h"
#include "ui/plugin.h"

using namespace predicate;

namespace {

constexpr int typeListWidth = 200;

// The grid is the parent and deletes the combo. It starts hidden, as it is to appear only as the
// editor of a cell.
QV_combo *createInPlaceCombo(QWidget &grid, const char *name, TComboBoxStyle style, int dropDownCount)
{
    auto *combo = new QV_combo(&grid);
    combo->setObjectName(QString(name));
    combo->setStyle(style);
    combo->setDropDownCount(dropDownCount);
    combo->hide();
    return combo;
}

/// -1 after Escape, and when no item is chosen.
int choiceOf(const QV_combo &combo)
{
    return combo.Aborted() ? -1 : combo.ItemIndex();
}

} // namespace

// Runs in the constructor, so that the combos exist when initGrid() assigns them to their columns.
// Their contents come later: the AND/OR texts with initControls(), the types once a model is
// loaded, the operations and values on entering a cell.
void TpredicatePanel::createCombos()
{
    m_comboAndOr = gui_utils::add<QV_combo>(toolBar(), "comboAndOr");
    m_comboAndOr->setMinimumWidth(56);
    toolBar().addSpacing(6);
    m_comboAndOr->OnChange = [this](QWidget *) { comboAndOrChange(); };

    m_comboType = createInPlaceCombo(grid(), "comboType", csOwnerDrawFixed, 25);
    m_comboType->OnEnter = [this](QWidget *) { comboTypeEnter(); };
    m_comboType->OnExit = [this](QWidget *) { comboTypeExit(); };
    m_comboType->OnDrawItem = [this](QWidget *, int index, auto &rect, TOwnerDrawState state, gui::Canvas &canvas) {
        comboTypeDrawItem(index, rect, state.testFlag(odComboBoxEdit), canvas);
    };

    m_comboOperation = createInPlaceCombo(grid(), "comboOperation", csDropDownList, 20);
    m_comboOperation->OnEnter = [this](QWidget *) { comboOperationEnter(); };
    m_comboOperation->OnExit = [this](QWidget *) { comboOperationExit(); };

    // So that choosing an item commits at once.
    m_comboType->OnCloseUp = m_comboOperation->OnCloseUp = [this](QWidget *) { gui::setActiveControl(&grid()); };

    // The value can also be typed, so closing the list does not commit here as it does for the
    // other two. Leaving the combo does.
    m_comboValue = createInPlaceCombo(grid(), "comboValue", csDropDown, 16);
    m_comboValue->OnEnter = [this](QWidget *) { comboValueEnter(); };
    m_comboValue->OnExit = [this](QWidget *) { comboValueExit(); };
}

// The type column keeps its combo on any row, the empty one included, since that is where a member
// is added. In the other columns the combo is dropped unless the row's predicate has a value.
void TpredicatePanel::assignEditors(const PredicateNode *node, int column, QWidget *&editor)
{
    if (column != TypeColumn && !(node && PredicateWithValue::cast(node->predicate)))
        editor = nullptr;
}

// Looked up afresh on entering and on leaving, so no pointer is kept while a combo is open. Null
// when there is no current row or its predicate has no value.
PredicateWithValue *TpredicatePanel::currentValuePredicate() const
{
    const PredicateNode *node = getNode();
    return node ? PredicateWithValue::cast(node->predicate) : nullptr;
}

void TpredicatePanel::fillComboAndOr()
{
    // In the order of Bool::BoolType.
    m_comboAndOr->setStyle(csDropDownList);
    m_comboAndOr->setItems({Plugin::getText("text.OR"), Plugin::getText("text.AND")}, {0, 1});
    m_comboAndOr->setItemIndex(0);
}

// Concerns the root only. The hints in the check column read the kind when they are painted, so a
// repaint is enough and the rows can stay. Choosing the same kind again does not mark the data as
// changed.
void TpredicatePanel::comboAndOrChange()
{
    const auto kind = static_cast<Bool::BoolType>(m_comboAndOr->ItemIndex());
    if (m_predicate && std::exchange(m_predicate->kind, kind) != kind)
        ruleChanged();
}

// Fills only the stored list. The cleared combo is the sign for comboTypeEnter() to load it, so a
// new model costs the combo nothing until it is first opened.
void TpredicatePanel::fillComboType()
{
    m_comboType->clear();
    m_typeItems.clear();
    combo_lists::addStandardTypesToCombo(m_typeItems);
    combo_lists::addPropertiesToCombo(m_typeItems, Plugin::current()->modelData());
}

void TpredicatePanel::comboTypeEnter()
{
    if (m_comboType->Items().isEmpty())
        m_comboType->setItems(m_typeItems);
    // Nothing is preselected on an empty row or a part. Leaving without a choice then gives -1,
    // and comboTypeExit() changes nothing.
    const PredicateNode *node = getNode();
    m_comboType->setItemIndex(isValidNode(node) ? combo_lists::findComboTypeItemIndex(m_typeItems, *node->predicate)
                                                : -1);
    m_comboType->SetDropdownMinWidth(typeListWidth);
    m_comboType->setDroppedDown(true);
}

void TpredicatePanel::comboTypeDrawItem(int index, const gui::Rect &rect, bool inField, gui::Canvas &canvas) const
{
    const auto type = static_cast<Type>(m_comboType->itemTag(index));
    // Sets the standard types in bold against the properties of the model.
    canvas.font.setBold(type != Type::SimpleProperty);
    drawItemText(canvas, rect, m_comboType->Items().value(index));
    // The last of the standard entries.
    if (type == Type::And && !inField)
        canvas.fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, clBlack);
}

void TpredicatePanel::comboTypeExit()
{
    const int choice = choiceOf(*m_comboType);
    const PredicateNode *node = getNode();
    // The tag gives the type and the text tells which entry was meant, as many properties share
    // one type. The row must not be used once structureChanged() has run.
    if (choice >= 0 && node &&
        type_change::apply(*node, static_cast<Type>(m_comboType->itemTag(choice)), m_comboType->Items().at(choice)))
        structureChanged();
}

void TpredicatePanel::fillComboOperation(bool onlyStrings)
{
    m_comboOperation->setItems(combo_lists::operations(onlyStrings));
}

void TpredicatePanel::comboOperationEnter()
{
    if (const PredicateWithValue *rule = currentValuePredicate()) {
        // The list is refilled on each visit because it depends on the rule. The operation's
        // number serves as the index in both the full and the strings-only list, so both must
        // follow the order of Operation.
        fillComboOperation(rule->onlyStringOperations());
        m_comboOperation->setItemIndex(static_cast<int>(rule->getOperation()));
        m_comboOperation->setDroppedDown(true);
    }
}

void TpredicatePanel::comboOperationExit()
{
    const int choice = choiceOf(*m_comboOperation);
    PredicateWithValue *rule = currentValuePredicate();
    // The index is turned back into an Operation by the same order. Leaving with the old operation
    // keeps the matched count and does not mark the data as changed.
    if (choice >= 0 && rule && static_cast<Operation>(choice) != rule->getOperation()) {
        rule->setOperation(static_cast<Operation>(choice));
        ruleChanged();
    }
}

void TpredicatePanel::comboValueEnter()
{
    platform::StringList values;
    if (const PredicateNode *node = getNode())
        combo_lists::addValues(values, *node, Plugin::current()->modelData());
    m_comboValue->setItems(values);
}

void TpredicatePanel::comboValueExit()
{
    // A mere visit must not trim a stored value.
    PredicateWithValue *rule = m_comboValue->Changed() ? currentValuePredicate() : nullptr;
    // Compared after trimming: typing " 12 " over a stored "12" gives "12" again and changes
    // nothing.
    const QString text = platform::trim(m_comboValue->Text()).toString();
    if (rule && text != rule->getValue()) {
        rule->setValue(text);
        ruleChanged();
    }
}
