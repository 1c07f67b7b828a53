#pragma once
// Reference > Spotting and Reference > Tropical: a scrollable page of tables a
// storm spotter keeps beside the calculator; and F1's page on using the
// program. Modeless, so the calculator stays usable while it is open; one
// window per topic.

#include <QDialog>

class QTextBrowser;

namespace cirranox {

class ReferenceWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Topic { Spotting, Tropical, Using };

    // Shows the topic's window beside `parent` (or centred on it where there
    // is no room beside), raising it if already open.
    static ReferenceWindow* showTopic(Topic topic, QWidget* parent);
    // Moves the window, wholly on the screen, beside the main window or
    // centred on it.
    void placeBeside(const QWidget& main);

    QTextBrowser* page() const { return page_; }

private:
    ReferenceWindow(Topic topic, QWidget* parent);

    QTextBrowser* page_ = nullptr;
};

} // namespace cirranox
