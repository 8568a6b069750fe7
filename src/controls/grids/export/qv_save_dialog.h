#pragma once

#include <QFileDialog>

class QCheckBox;

/// The save dialog of the grids' export, with a check box for opening the file afterwards. One is shared by all grids
/// (QV_column_grid::SaveDialog), so the user's choice stays for the next export.
class QV_save_dialog : public QFileDialog {
    Q_OBJECT

public:
    explicit QV_save_dialog(QWidget *owner = nullptr);

    bool OpenInDefaultProgram() const;
    void setOpenInDefaultProgram(bool open);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_openBox;
};
