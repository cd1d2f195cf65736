#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A transparent label whose caption is drawn turned by an angle (counter-clockwise, the
// baseline rising to the right) with a shadow offset to the lower right.
class AngledLabel : public QWidget {
public:
    explicit AngledLabel(const QString& caption, QWidget* parent = nullptr);

    void setAngle(double degrees) { m_angle = degrees; update(); }
    void setShadow(int size, const QColor& colour) { m_shadowSize = size; m_shadowColour = colour; update(); }
    void setTextColour(const QColor& colour) { m_textColour = colour; update(); }

    QString caption() const { return m_caption; }
    double angle() const { return m_angle; }
    int shadowSize() const { return m_shadowSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    double m_angle = 0;
    int m_shadowSize = 0;
    QColor m_shadowColour;
    QColor m_textColour;
};
