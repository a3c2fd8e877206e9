#pragma once

namespace zenarch {

// The time of the frame loop. The window advances it by the measured frame duration;
// headless runs and tests advance it by a fixed step of their choice.
class FrameClock {
public:
    void Advance(double seconds) {
        m_deltaTime = seconds;
        m_time += seconds;
        ++m_frameCount;
    }
    double DeltaTime() const { return m_deltaTime; }
    double Time() const { return m_time; }
    long long FrameCount() const { return m_frameCount; }

private:
    double m_deltaTime = 0.0;
    double m_time = 0.0;
    long long m_frameCount = 0;
};

}  // namespace zenarch
