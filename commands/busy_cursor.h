// The hourglass over the whole screen while a file operation works, the arrow afterwards.
#pragma once

class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Back to the arrow now (before a message box), instead of at the end of the scope.
    void release();

private:
    bool m_active = true;
};
