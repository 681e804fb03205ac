#pragma once
// The grid picture on the "Logical scheme" tab. It keeps its picture and
// repaints from it; the editor draws into the picture.
#include <QImage>
#include <QWidget>

class TGridImage : public QWidget {
    Q_OBJECT
public:
    explicit TGridImage(QWidget *parent = nullptr);

    QImage &picture() { return m_picture; }
    const QImage &picture() const { return m_picture; }

signals:
    void mouseDown(Qt::MouseButtons buttons, const QPoint &position);
    void mouseMove(Qt::MouseButtons buttons, const QPoint &position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};
