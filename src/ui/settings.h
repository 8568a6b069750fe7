/*
 * Declares the settings object, whose Qt properties are what gets stored. Plain values are public
 * members bound with MEMBER. Collections are held by value: a getter hands out a pointer to the
 * member, and a setter copies content into it. Their properties have no WRITE, so code working
 * through the properties can only fill the existing object. Each default is written twice, as
 * class info text and as a member initialiser, and the two have to agree.
 */
#pragma once

#include "foundation/settings/qv_config.h"
#include "foundation/settings/qv_config_list.h"
#include "foundation/settings/qv_windows_config.h"

/// The user's choices, kept in "settings.xml" in the order of the properties. Persistent<Settings> reads the file when
/// it is constructed and writes it when it is destroyed.
class Settings : public QV_config {
    Q_OBJECT
    Q_PROPERTY(platform::Collection *windows_config READ get_windows_config)
    Q_PROPERTY(bool filterCaseSensitive MEMBER filterCaseSensitive)
    Q_PROPERTY(bool filterWholeWords MEMBER filterWholeWords)
    Q_PROPERTY(bool filterHighlightResults MEMBER filterHighlightResults)
    Q_PROPERTY(bool autoViewShowObjects MEMBER autoViewShowObjects)
    Q_PROPERTY(bool autoViewSelectObjects MEMBER autoViewSelectObjects)
    Q_PROPERTY(bool autoViewColorObjects MEMBER autoViewColorObjects)
    Q_PROPERTY(platform::StringList *colorDialogCustomColors READ getColorDialogCustomColors)
    Q_PROPERTY(platform::StringList *quickAccessToolBarButtons READ getQuickAccessToolBarButtons)
    Q_PROPERTY(uint nonMatchingObjectsColor MEMBER nonMatchingObjectsColor)
    Q_PROPERTY(platform::StringList *lastLoadedFiles READ getLastLoadedFiles)
    Q_PROPERTY(platform::StringList *lastAppendedFiles READ getLastAppendedFiles)
    Q_CLASSINFO("default:filterCaseSensitive", "false")
    Q_CLASSINFO("default:filterWholeWords", "false")
    Q_CLASSINFO("default:filterHighlightResults", "true")
    Q_CLASSINFO("default:autoViewShowObjects", "false")
    Q_CLASSINFO("default:autoViewSelectObjects", "false")
    Q_CLASSINFO("default:autoViewColorObjects", "false")
    Q_CLASSINFO("default:nonMatchingObjectsColor", "4282400832")

public:
    // Used twice: as the constructor argument of both recent lists and as the cut made by their
    // setters.
    static constexpr int maxRecentFiles = 10;

    explicit Settings(const QString &fileName);

    // The getters return pointers to members, so the Settings object keeps ownership and the
    // pointers are valid only as long as it lives.
    QV_windows_config *get_windows_config() { return &m_windowsConfig; }
    platform::StringList *getColorDialogCustomColors() { return &m_customColors; }
    /// Lines of item name, "=" and "-1" (shown) or "0" (hidden).
    platform::StringList *getQuickAccessToolBarButtons() { return &m_quickAccessButtons; }
    // Changing the list through this pointer goes past setLastLoadedFiles() and its cut.
    QV_config_list *getLastLoadedFiles() { return &m_lastLoadedFiles; }
    QV_config_list *getLastAppendedFiles() { return &m_lastAppendedFiles; }

    /// The setters copy the content, so what the getters answered stays valid.
    void set_windows_config(const QV_windows_config &config);
    // Unlike the recent files, colours and tool bar buttons are copied whole.
    void setColorDialogCustomColors(const platform::StringList &colors) { m_customColors.assign(colors); }
    void setQuickAccessToolBarButtons(const platform::StringList &buttons) { m_quickAccessButtons.assign(buttons); }
    // Keeps the first maxRecentFiles entries, so the files to remember must come first.
    void setLastLoadedFiles(const platform::StringList &files);
    void setLastAppendedFiles(const platform::StringList &files);

    bool filterCaseSensitive = false;
    bool filterWholeWords = false;
    bool filterHighlightResults = true;
    bool autoViewShowObjects = false;
    bool autoViewSelectObjects = false;
    bool autoViewColorObjects = false;
    // The class info holds the same number in decimal: 0xFF404040 is 4282400832, an opaque dark
    // grey.
    uint nonMatchingObjectsColor = 0xFF404040; ///< AARRGGBB

protected:
    void AfterLoadConfig() override;

private:
    QV_windows_config m_windowsConfig;
    platform::StringList m_customColors;
    platform::StringList m_quickAccessButtons;
    QV_config_list m_lastLoadedFiles{maxRecentFiles};
    QV_config_list m_lastAppendedFiles{maxRecentFiles};
};
