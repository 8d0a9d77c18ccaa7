#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace korvi {

// Korvi's help window: the help document (French and English) from the program's folder,
// opened at its contents.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // Korvi-help.html beside the binary.
    static QString documentPath();

    explicit HelpViewer(QString path = documentPath(), QWidget* parent = nullptr);

    // Shows the document at its contents. A missing document shows nothing and says nothing;
    // the result only tells whether the window opened.
    bool openContents();

    const QString& path() const { return m_path; }
    QTextBrowser* browser() const { return m_browser; }

private:
    QString m_path;
    QTextBrowser* m_browser = nullptr;
};

} // namespace korvi
