/*
 * Shows the help file in a top-level window filled by a text browser. openContents loads the file
 * only when it exists, jumps to its contents anchor and brings the window forward.
 */
#include "shell/HelpViewer.h"
#include "rules/Texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace korvi {

QString HelpViewer::documentPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Korvi-help.html");
}

HelpViewer::HelpViewer(QString path, QWidget* parent)
    : QWidget(parent, Qt::Window), m_path(std::move(path))
{
    setWindowTitle(uiText(TextId::HelpTitle, Language::French));
    resize(620, 560);
    m_browser = new QTextBrowser(this);
    // Links to other sites open outside this window instead of replacing the help.
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

bool HelpViewer::openContents()
{
    // A directory or a missing path fails here, before anything is shown.
    if (!QFileInfo(m_path).isFile())
        return false;
    // Always at the contents, whatever the player read last time.
    QUrl contents = QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath());
    contents.setFragment(QStringLiteral("contents"));
    m_browser->setSource(contents);
    m_browser->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace korvi
