// A read-only sheet of titled values, one in a row.
#pragma once

#include "controls/panels/qv_group_box.h"
#include "platform/core/collection.h"

class QLabel;
class QV_label_group;

// One row of the sheet: title, value and visibility, with the two labels that show them. A setter
// that changes something reports it through requestAlign().
class LabelItem : public platform::CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    ~LabelItem() override;

    const QString &Title() const { return m_title; }
    void setTitle(const QString &title) { change(m_title, title); }
    const QString &Text() const { return m_text; }
    void setText(const QString &text) { change(m_text, text); }
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    QString GetDisplayName() const { return m_title; }

    void requestAlign() { changed(); }
    /// Creates the two labels if need be, and brings them up to date.
    void createLabels(QV_label_group &group);
    // Null until createLabels() has run.
    QLabel *titleLabel() const;
    QLabel *textLabel() const;

private:
    template <class T>
    void change(T &field, const T &value)
    {
        // The field has its new value before the layout reads it, and an equal value costs no
        // layout.
        if (std::exchange(field, value) != value)
            requestAlign();
    }

    QString m_title;
    QString m_text;
    bool m_visible = true;
    // The group is the labels' Qt parent and may delete them first; the pointer then turns null.
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_textLabel;
};

// The rows of one group. The group holds this collection as a member, so the reference stays
// valid.
class LabelCollection : public platform::CollectionOf<LabelItem> {
public:
    explicit LabelCollection(QV_label_group &group)
        : m_group(group)
    {
    }

    LabelItem *Add() { return add(); }
    LabelItem *getItem(int index) const { return item(index); }

    void createLabels();
    int calculateVisibleItemCount() const;
    /// The width of the title column.
    int calculateTitleWidths() const;
    void realignControls();

protected:
    // Places all rows whichever item changed, since one title can move the whole column of values.
    void update(platform::CollectionItem *) override { realignControls(); }

private:
    QV_label_group &m_group;
};

// Supplies the rows with width, font and line height, and derives its height hint from the number
// of visible ones.
class QV_label_group : public QV_GroupBox {
    Q_OBJECT

public:
    explicit QV_label_group(QWidget *parent = nullptr);

    LabelCollection &Labels() { return m_labels; }
    /// Copies the items.
    void setLabels(LabelCollection &labels);

    int MaxTitleWidth() const { return m_maxTitleWidth; }
    void setMaxTitleWidth(int width);

    int lineHeight() const { return fontMetrics().height() + 4; }
    void fontChangedHandler() { m_labels.realignControls(); }
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    // The values take up the width that the titles leave, so they must follow each new size.
    void resizeEvent(QResizeEvent *) override { m_labels.realignControls(); }

private:
    // Lets the collection call the protected AdjustSize().
    friend class LabelCollection;

    // The group is still under construction here; the collection's constructor only stores the
    // reference.
    LabelCollection m_labels{*this};
    int m_maxTitleWidth = 120;
};
