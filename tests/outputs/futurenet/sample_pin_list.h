// A pin list with a two-gate part, a bus, a long name and power pins.
#pragma once

namespace tessel::futurenet {

inline constexpr const char* sample_pin_list = R"pins(PINLIST,2
(DRAWING,MAIN.DWG,1-1
(SYM,1
DATA,2,U1
DATA,3,74LS00
PIN,ADDRESS,BIT_00,1-1,5,23,1
PIN,ADDRESS,BIT_01,1-1,5,23,2
PIN,,MASTER_CLOCK,1-1,5,21,3
PIN,,vcc,1-1,5,100,8
)
(SYM,2
DATA,2,R5
DATA,3,RES (1%)
DATA,4,10K
DATA,120,AXIAL
PIN,,MASTER_CLOCK,1-1,5,23,1
PIN,,VCC,1-1,5,23,2
)
(SYM,3
DATA,2,U1
DATA,3,74LS00
PIN,D,12,1-1,5,23,4
PIN,,N/C,1-1,5,23,5
PIN,,***000012,1-1,5,21,6
PIN,,VCC,1-1,5,100,8
)
(BUS,ADDRESS
SIG,BIT_00
SIG,BIT_01
)
(BUS,D
SIG,12
)
SIG,MASTER_CLOCK,1-1,5
SIG,***000012,1-1,5
)
(DRAWING,INNER.DWG,3-2
(SYM,4
DATA,2,Q9
)
)
)pins";

} // namespace tessel::futurenet
