// Small controls of the main window that Qt has no ready-made form for.
#pragma once

#include "window/kept_picture.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QImage>

// A borderless picture drawn from an SVG resource at its current size; a click is an action.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(const QString& resource, QWidget* parent = nullptr);
    void setFramed(bool framed) { m_framed = framed; }
    // Keeps the picture drawn at each size in the user's cache, from one run to the next:
    // a large picture costs more to draw than the rest of the first frame.
    void setKeptBetweenRuns(bool kept) { m_kept = kept; }
    bool isValid() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable KeptPicture m_picture;
    QImage m_drawn;  // the kept picture at the current size
    bool m_framed = false;
    bool m_kept = false;
    bool m_pressed = false;
};

// A push button whose caption wraps onto several lines when it does not fit on one.
class WrapButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A rectangle outline that lets clicks through to what lies behind it.
class Outline : public QWidget
{
    Q_OBJECT
public:
    Outline(const QColor& colour, int designedWidthPixels, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_width;
};

// The column letters over the grid: its text is the designed caption, but each letter is
// drawn centred over its column so that it lines up with the cells at every scale.
class ColumnLetters : public QLabel
{
    Q_OBJECT
public:
    ColumnLetters(const QString& text, QWidget* parent = nullptr);
    // Column c is centred at `firstCentre + c * pitch`, as fractions of the width.
    void setColumns(double firstCentre, double pitch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_firstCentre = 0;
    double m_pitch = 0;
};

// A label that reports double-clicks and ignores presses.
class SpotLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
