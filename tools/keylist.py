import re,sys
spec=open('/work/shared/spec/piece-01.md').read().split('\n')
lines=spec[236:273]
keys=[]
for ln in lines:
    m=re.match(r'^- \*\*([^*]*)\*\* \((\d+) keys\)',ln)
    if not m: continue
    group,count=m.group(1),int(m.group(2))
    body=ln[ln.index('Key lines')+len('Key lines'):]
    runs=re.findall(r'(\d+): ((?:`[^`]+`(?: \([a-zA-Z]+\))?(?:, )?)+)',body)
    n=0
    for start,items in runs:
        line=int(start)
        for name,mark in re.findall(r'`([^`]+)`(?: \(([a-zA-Z]+)\))?',items):
            keys.append((group,line,name,mark or 'double'))
            line+=2; n+=1
    if n!=count: print('COUNT MISMATCH',group,n,count,file=sys.stderr)
print(len(keys),file=sys.stderr)
from collections import Counter
print(Counter(k[3] for k in keys),file=sys.stderr)
import json
json.dump(keys,open('/tmp/keys.json','w'))
