// A tree grid with a text editor, a combo, check boxes, sorting and a branch of many rows.
#include "controls/edits/qv_combo.h"
#include "controls/edits/qv_line_edit.h"
#include "controls/grids/qv_tree_grid.h"
#include "foundation/trees/smp_tree.h"
#include "gallery/gallery.h"

#include <QVBoxLayout>

namespace {

// These values serve both as column numbers and as indexes into Element::texts, and the columns
// array in showElements follows the same order. A new column goes before ColumnCount and into that
// array at the same place.
enum Column { CheckColumn, NameColumn, MaterialColumn, BearingColumn, NoteColumn, ColumnCount };

struct Element : Smp_Node {
    // The grid hands nodes back as void pointers. The cast goes through Smp_Node first, because
    // that is the type whose address was given away, and only then down to Element. It holds only
    // for nodes made by newElement.
    static Element &of(void *item) { return *static_cast<Element *>(static_cast<Smp_Node *>(item)); }

    std::array<QString, ColumnCount> texts;
    bool bearing = false;
};

// The texts of the check and bearing columns stay empty, as those cells show no text of their own.
Element *newElement(const QString &name, const QString &material = {}, const QString &note = {})
{
    auto *element = new Element;
    element->texts[NameColumn] = name;
    element->texts[MaterialColumn] = material;
    element->texts[NoteColumn] = note;
    return element;
}

class BuildingGrid : public QV_tree_grid {
public:
    // The tree is filled first because showElements passes its first root to the grid.
    BuildingGrid()
    {
        setObjectName("grid");
        fillTree();
        showElements();
        attachEditors();
    }

private:
    void fillTree()
    {
        Smp_Node *ground = m_tree.add_root(newElement("Ground floor"));
        Smp_Node *walls = ground->add_last_child(newElement("Walls"));
        walls->add_last_child(newElement("North wall", "Brick", "A note that is long enough to wrap in its column"));
        // The escape takes exactly four hex digits, so the A after it is already the first letter
        // of the text.
        walls->add_last_child(newElement("East wall", "Concrete", "\u0163A <b>marked</b> <sl>text</sl>"));
        ground->add_last_child(newElement("Slab", "Concrete"));
        walls->expand();

        Smp_Node *bolts = m_tree.add_root(newElement("Bolts"));
        // Gives the second root 100,000 children. That root is not expanded here, unlike the
        // walls.
        for (int number = 1; number <= 100'000; ++number)
            bolts->add_last_child(newElement("Bolt " + QString::number(number), "Steel"));
    }

    void showElements()
    {
        // Index 3 is the apply icon, the last that sampleImages adds.
        CheckboxImages = {.images = gallery::sampleImages(*this), .checkedIndex = 3};
        // Draws a frame of 12 by 12, set in by 2 from the given corner, which centres it in the
        // space of a 16 pixel image.
        OnDrawCheckbox = [](QV_standard_grid *, gui::Canvas &canvas, int x, int y, GridCellData &, bool &) {
            canvas.rectangle(gui::Rect::bounds(x + 2, y + 2, 12, 12));
        };
        // The grid keeps no copy of the elements' texts here: a cell is filled from its node when
        // asked for, so a change to an Element shows the next time its cell is filled. A cell
        // without a node is left as it came.
        OnCellData = [](QV_standard_grid *, GridCellData &cell) {
            if (!cell.data)
                return;
            const Element &element = Element::of(cell.data);
            cell.text = element.texts[cell.colId];
            if (cell.colId == CheckColumn)
                cell.cellType = ctHeaderLike;
            if (cell.colId == NameColumn && element.first_child())
                cell.AddStateFlag(CellState::Bold);
            if (cell.colId == BearingColumn) {
                cell.AddStateFlag(CellState::Checkbox);
                cell.checkState = element.bearing ? GridCheckboxState::Checked : GridCheckboxState::Unchecked;
            }
        };
        // Only the element changes here; the check state of the cell is derived from it in
        // OnCellData.
        OnCheckboxClick = [](QV_standard_grid *, GridCellData &cell) {
            Element &element = Element::of(cell.data);
            element.bearing = !element.bearing;
        };
        // Compares texts, not numbers, so "Bolt 10" comes before "Bolt 2". In the bearing column
        // the texts are empty, and all elements count as equal.
        OnSortCol = [](QV_common_grid *, int column, void *a, void *b) {
            return Element::of(a).texts[column].compare(Element::of(b).texts[column]);
        };

        static constexpr std::array<GRID_COLUMN, ColumnCount> columns{{
            {},
            {"Name", u"Name", u"North wall and more"},
            {"Material", u"Material", u"Concrete and more"},
            {"Bearing", u"Load\nbearing"},
            {"Note", u"Note", nullptr, 160},
        }};
        const INIT_GRID setup{.colCount = ColumnCount, .alignCol = NameColumn, .fixedCols = 1, .fixedRows = 1};
        init_grid(&setup, columns.data(), m_tree.first_root());
        setDblClickActivateEditor(true);
        setDblClickAdjustColumnSize(true);
    }

    void attachEditors()
    {
        auto *name = new QV_line_edit;
        // The edited text goes to the node that is current when the editor is left, not to the one
        // that was current when it was opened.
        name->OnExit = [this, name](QWidget *, bool &) { currentTexts()[NameColumn] = name->text(); };
        setColEditors(NameColumn, name);

        auto *material = new QV_combo;
        material->setItems(QStringList{"Brick", "Concrete", "Steel", "Timber"});
        material->OnExit = [this, material](QWidget *) { currentTexts()[MaterialColumn] = material->Text(); };
        setColEditors(MaterialColumn, material);
    }

    // Needs a current node, since its address is followed without a test. The result can be
    // written to although the method is const, because the nodes are reached through pointers.
    std::array<QString, ColumnCount> &currentTexts() const { return Element::of(get_current_node()).texts; }

    Smp_Tree m_tree;
};

const gallery::Page page("grids", [](QWidget &parent) { (new QVBoxLayout(&parent))->addWidget(new BuildingGrid); });

} // namespace
