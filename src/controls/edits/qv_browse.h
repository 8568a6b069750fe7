#pragma once

#include "controls/edits/focus_colors.h"
#include "platform/gui/grid/base_grid.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Shows lines of Windows-1250 text for reading, with their box-drawing characters as real lines. A row is a line;
/// the columns are only the steps of horizontal scrolling. Frames fit the text in a fixed-pitch font.
class QV_browse : public gui::BaseGrid, public FocusColors {
    Q_OBJECT

public:
    /// The bytes that are taken out of the text: all frames and blocks, or those that are no Polish letters.
    static constexpr std::string_view f_graphics =
        "\xDA\xC2\xBF\xC3\xC5\xB4\xC0\xC1\xD9\xB3\xC4\xC9\xCB\xBB\xCC\xCE\xB9\xC8\xCA\xBC\xBA"
        "\xCD\xD5\xD1\xB8\xC6\xD8\xB5\xD3\xD0\xBD\xC7\xD7\xB6\xD6\xD2\xB7\xD4\xCF\xBE\xDB\xDD";
    static constexpr std::string_view s_graphics =
        "\xEE\xE9\xDA\xC2\xC3\xC5\xB4\xC0\xC1\xD9\xC4\xC9\xCB\xBB\xCC\xCE\xC8\xBC\xBA"
        "\xCD\xD5\xB8\xD8\xB5\xD0\xBD\xC7\xD7\xB6\xD6\xD2\xB7\xD4\xCF\xBE\xDB\xDD\xB2";

    explicit QV_browse(QWidget *parent = nullptr);

    /// (index, line, data): false when there is no such line.
    std::function<bool(QV_browse *, int, std::string &, void *)> GetTextLine;
    /// (index, text, graphics): may change the two parts into which a line was split.
    platform::Event<QV_browse *, int, std::string &, std::string &> ChangeText;

    // Both decide how the lines added from now on are split.
    bool DrawFrames() const { return m_drawFrames; }
    void setDrawFrames(bool draw);
    /// True takes f_graphics for frames, false s_graphics.
    bool FullGrahics() const { return m_fullGraphics; }
    void setFullGrahics(bool full) { m_fullGraphics = full; }

    const QFont &get_font() const { return font(); }
    void set_font(const QFont &font) { setFont(font); }

    /// Reads the lines at once: all there are, or at most a positive `count`. `data` is for GetTextLine.
    void fill(void *data, int count = 0);
    /// Reads each line when its row is first painted. A `lineLength` other than 0 spares measuring the lines.
    void prepare(void *data, int lineLength, int rows);
    void clear();
    /// Row 0 starts the widths afresh.
    void add_line(const std::string &line, int row);
    /// Column 0 holds the text part of a line, column 1 its frame part.
    QString Cells(int col, int row) const;

    void DoEnter() override;
    bool DoExit() override;
    void KeyDown(int &key, gui::ShiftState shift) override;

protected:
    /// Fetches the line if the row still waits for it.
    virtual void read_line_data(int row);
    /// The background and the text of a row. `col` is the leftmost column in sight.
    virtual void prepare_draw(gui::Canvas &canvas, const QString &line, const gui::Rect &rect, int col, int row);
    virtual void draw_text(gui::Canvas &canvas, const QString &line, const gui::Rect &rect, int col, int row);
    /// How far the lines are scrolled when the column is the leftmost.
    int left_move(int col) const { return col * DefaultColWidth(); }

    void Paint(gui::Canvas &canvas, const QRegion &region) override;
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void showFocusColors() override;
    void changeEvent(QEvent *event) override;

private:
    struct Line {
        std::string text;
        std::string graphics;
    };

    void restart(void *data, int lineLength, int rows);
    bool requestLine(int row, std::string &line);
    const Line &lineAt(int row) const;

    void applyFont();
    void set_letters_dimentions();
    void set_default_dimentions();
    void reset_cols_width(std::string_view line, int row);

    gui::Rect prepare_row_rect(int row) const;
    void drawRow(gui::Canvas canvas, int row);
    void draw_graphics(gui::Canvas &canvas, std::string_view graphics, const gui::Rect &rect, int col) const;
    void scrollSideways(int step);

    void *m_data = nullptr;
    std::map<int, Line> m_lines;
    std::vector<bool> m_unfetched; ///< by row; may be shorter than the rows
    int m_lineLength = 0;
    int m_widestLine = 0;
    QFont m_textFont;
    QSize m_letter;
    int m_penWidth = 1;
    bool m_drawFrames = true;
    bool m_fullGraphics = true;
};
