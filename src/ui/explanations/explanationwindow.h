#pragma once

// Explanations: the "Explications" panel, saying in words what the picture shows.

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QKeyEvent;
class QTextBrowser;

namespace lacunex {

class LessonPanel;
class Session;

// The "Explications" panel: a non-modal tool window that says, in French, what the
// picture shows: the sweep's pseudocode with the shown step's line lit, the shown step of
// the demonstration in a few sentences with its counters, the demonstration's end, or
// the fast search's result. Its text can be selected and copied; its font grows with
// the panel's size, and Ctrl++ / Ctrl+− make it larger or smaller; "Texte agrandi" makes
// it (and the status line, through largeTextChanged) at least LargeTextPixels high, and is
// remembered. The lit line of the pseudocode is kept in view. F2 or Escape in it closes it
// (it is hidden, not deleted).
class ExplanationWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExplanationWindow(const Session &session, QWidget *parent = nullptr);

    // Reads what the session shows now and says it; nothing changes while it says the same.
    void follow();
    // While an exercise is kept the panel says it (the HTML) instead of following the
    // session; empty gives the panel back to the session.
    void setExerciseHtml(const QString &html);
    // Puts a setting's control below the panel's own (the demonstration's pace).
    void addSetting(QWidget *setting);
    // The panel's text as plain text.
    QString text() const;
    // The font's size in points.
    int fontPoints() const;
    // Whether larger text is on.
    bool largeText() const;
    // The opened lesson's notes and bookmarks, below the pseudocode.
    LessonPanel *lessonPanel() const { return lessonPanel_; }

signals:
    // Larger text was turned on or off.
    void largeTextChanged(bool on);
    // The panel was shown or hidden.
    void visibilityChanged(bool visible);

protected:
    // Takes the panel's own keys (F2, Escape, Ctrl++, Ctrl+−) from its text.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The font from the panel's width, the user's zoom steps and larger text.
    void applyFont();
    // Scrolls the pseudocode's pane as little as needed for its lit line to show.
    void keepLitLineInView();
    // Gives the words' pane the height of its text, up to WordsShare of the panel; the
    // pseudocode's pane takes the rest.
    void fitWordsPane();
    QTextBrowser *makePane(const QString &name, const QString &accessibleName);
    // The fast search's time on the set shown, in microseconds, as the session measured it.
    std::optional<double> searchMicroseconds() const;

    const Session &session_;
    // The shown step's words (or the answer, the result, the exercise), then the
    // pseudocode with its lit line and the counters: each scrolls on its own, so the
    // words stay in view while the lit line is kept in view.
    QTextBrowser *browser_ = nullptr;
    QTextBrowser *codeBrowser_ = nullptr;
    QCheckBox *largeTextBox_ = nullptr;
    LessonPanel *lessonPanel_ = nullptr;
    QString html_;
    QString exerciseHtml_;
    int zoomSteps_ = 0;
};

} // namespace lacunex
